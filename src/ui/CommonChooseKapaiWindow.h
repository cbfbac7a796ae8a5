// A popup for picking one element of a list: the opener gives the row class,
// the rows' data and a callback; the rows show themselves and report a
// choice to the window's mediator (MDI_CommonKapaiChoose), which calls the
// callback with the chosen data and closes. Art: "WindowCommonKapaiXuanzhe".
//
// Params (an object): "itemClass" (GridItemMaxClass), "dataArray"
// (std::vector<std::any>), optional "callBack" (Callback) and "callArgs"
// (std::vector<std::any>); any other key is free for the rows.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/_WindowBase.h"

namespace ui {

class Button;
class ScrollControllerMax;

class CommonChooseKapaiWindow : public _WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowCommonKapaiXuanzhe";
    using Args = std::vector<std::any>;
    // Called with the chosen data, then the elements of "callArgs".
    using Callback = std::function<void(const Args& args)>;
    static inline const std::string ITEM_CLASS = "itemClass";
    static inline const std::string DATA_ARRAY = "dataArray";
    static inline const std::string CALL_BACK = "callBack";
    static inline const std::string CALL_ARGS = "callArgs";

    explicit CommonChooseKapaiWindow(WindowParams params = {});
    ~CommonChooseKapaiWindow() override;

    void destory() override;

    const std::shared_ptr<Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ScrollControllerMax>& scroller() const { return _scroll; }

private:
    std::shared_ptr<Button> _btn_close;
    std::shared_ptr<ScrollControllerMax> _scroll;
};

}  // namespace ui
