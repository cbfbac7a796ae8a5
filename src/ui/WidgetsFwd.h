// Declares the widgets that window, panel and row headers hold by pointer,
// so that such a header names them without including their definitions.
#pragma once

namespace ui {
class Button;
class ButtonMax;
class FontField;
class InputField;
class Mark_PageScroll;
class PageController;
class Position;
class ProgressManager;
class ScrollController;
class ScrollControllerMax;
class TabController;
class ToggleController;
}  // namespace ui
