/*
 * Joins a model to the init signal on construction and takes it off on destruction.
 */
#include "models/BaseModel.h"

#include "net/S2CHanlder.h"

namespace models {

BaseModel::BaseModel() {
    // The pointer names a virtual method, so the signal reaches the derived class's override.
    net::S2CHanlder::instance().initCom_SN.addOnce(this, &BaseModel::onGameInitComplete);
}

BaseModel::~BaseModel() {
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->initCom_SN.remove(this, &BaseModel::onGameInitComplete);
}

void BaseModel::destory() {
    modelUpdata_SN.removeAll();
    Model::destory();
}

}  // namespace models
