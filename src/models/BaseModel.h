// Base of the feature models: a change signal, and an initialisation hook that
// runs once, after the init reply has filled the value-object store.
#pragma once

#include "lightmvc/Model.h"
#include "runtime/Signal.h"

namespace models {

class BaseModel : public lightmvc::Model {
public:
    // Puts onGameInitComplete on the dispatcher's initCom_SN, once.
    BaseModel();
    // Takes a hook that has not run yet off initCom_SN.
    ~BaseModel() override;
    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;

    // Runs on the first initCom_SN after the model's creation; feature models
    // take their value objects and add their listeners here.
    virtual void onGameInitComplete() {}

    // Removes the listeners of modelUpdata_SN, then the base clean-up.
    void destory() override;

    // Fired by the model when data derived from the store has changed.
    rt::Signal<> modelUpdata_SN;
};

}  // namespace models
