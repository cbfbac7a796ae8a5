// The card-draw model of the draw hub; so far what the hub's opener asks:
// whether the draw record has arrived, its request, and the signal of its
// answer.
#pragma once

#include <memory>
#include <string>

#include "models/BaseModel.h"
#include "runtime/Signal.h"

namespace gamevo {
class NewxuanxiuVO;
}

namespace models {

class XuanxiuModel_V2 : public BaseModel {
public:
    XuanxiuModel_V2();
    ~XuanxiuModel_V2() override;

    // Binds the store's draw record and hears the draw replies.
    void onGameInitComplete() override;
    void destory() override;

    // True when the draw record has been filled at least once with its
    // open-audition cards.
    bool hasInitVO() const;
    // Sends "XuanxiuInitHandler_V2".
    void init();

    // Fired each time a successful "XuanxiuInitHandler_V2" reply has been handled.
    rt::Signal<> initComplete_SN;

    std::shared_ptr<gamevo::NewxuanxiuVO> xuanxiuVo;

private:
    void onMessage(const std::string& handler);
    void stopListening();
    bool listening_ = false;
};

}  // namespace models
