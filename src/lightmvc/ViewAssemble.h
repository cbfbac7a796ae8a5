// The two calls with which a view binds its mediator as it opens and unbinds
// it as it closes: a view that implements IView does it itself, any other
// goes to the context's mediator map.
#pragma once

#include "lightmvc/Context.h"
#include "lightmvc/IView.h"

namespace lightmvc {

class ViewAssemble {
public:
    ViewAssemble() = delete;

    template <class V>
    static void bindMediator(V& view) {
        if (auto* self = dynamic_cast<IView*>(&view)) {
            self->bindMediator();
            return;
        }
        Context::getInsance().mediatorMap().activeMediator(view);
    }

    template <class V>
    static void unBindMediator(V& view) {
        if (auto* self = dynamic_cast<IView*>(&view)) {
            self->unBindMediator();
            return;
        }
        Context::getInsance().mediatorMap().inactiveMediator(view);
    }
};

}  // namespace lightmvc
