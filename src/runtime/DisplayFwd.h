// Declares the display, event and tween classes that view headers hold by
// pointer or name in a signature, so that such a header names them without
// including their definitions.
#pragma once

namespace rt {
class Bitmap;
class BitmapData;
class DelayedCall;
class DisplayObject;
class DisplayObjectContainer;
class Event;
class MouseEvent;
class MovieClip;
class Sprite;
class TextField;
class Timeline;
class Tween;
class TweenCore;
}  // namespace rt
