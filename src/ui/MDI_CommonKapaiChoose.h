// The chooser's mediator: the single live instance of its class while the
// chooser is open, so a row finds it through the context's injector, reports
// a choice with excutCallBack and reads extra params with getParamsByAttr.
#pragma once

#include <any>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "ui/CommonChooseKapaiWindow.h"

namespace ui {

class MDI_CommonKapaiChoose : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_CommonKapaiChoose>& d) {
        d.field("window", &MDI_CommonKapaiChoose::window);
    }

    // Wires the close button; gives the list its row class and rows.
    void initialize(const std::any& data) override;
    // Calls the callback (when set) with the chosen data, then the elements
    // of "callArgs"; then closes the window, in any case.
    void excutCallBack(const std::any& chosen);
    void destroy() override;
    // The param of that name; empty when the window is gone or its params
    // hold no such key.
    std::any getParamsByAttr(const std::string& name) const;

    CommonChooseKapaiWindow* window = nullptr;

private:
    void onClose(rt::Event& e);
};

}  // namespace ui
