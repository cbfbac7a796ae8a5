// The mediators of the maid window and of her level-up window, each bound
// while its window is open. The maid window's refills on opening and on
// every update of her record, runs the cooldown each server second, sends
// the flowers and the favour (with the cooldown skip for cash) and plays
// the petals and the heart on success; the level-up window's fills once,
// sends the level-up for copper or cash and closes on success.
#pragma once

#include <any>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace core {
class QorEvent;
}
namespace models {
class NvpuModel;
}
namespace net {
class TimerModel;
}

namespace view {

class NvpuWindow;
class NvpushengjiWindow;

class MDI_NvpuWindow : public lightmvc::Mediator {
public:
    // How long the heart stays on its second frame.
    static constexpr double TaoxinSeconds = 1.5;

    static void declareInjections(lightmvc::InjectDecl<MDI_NvpuWindow>& d);

    void initialize(const std::any& data) override;
    // Drops the pending heart reset, then the listeners.
    void destroy() override;

    // Every text from her record and rows.
    void fill();
    // The cooldown texts: hidden while none runs, else the time left.
    void showCooldown();

    NvpuWindow* view = nullptr;
    models::NvpuModel* nvpuModel = nullptr;
    net::TimerModel* timerModel = nullptr;

private:
    void onSonghua(core::QorEvent& e);
    void onChanmian(core::QorEvent& e);
    void onShengji(core::QorEvent& e);
    void onClose(core::QorEvent& e);
    void onRecordUpdate();
    void onSecond();
    void onMessage(const std::string& handler);
    void resetTaoxin();
};

class MDI_NvpushengjiWindow : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_NvpushengjiWindow>& d);

    void initialize(const std::any& data) override;

    NvpushengjiWindow* view = nullptr;
    models::NvpuModel* nvpuModel = nullptr;

private:
    void onCopper(core::QorEvent& e);
    void onCash(core::QorEvent& e);
    void onClose(core::QorEvent& e);
    void onMessage(const std::string& handler);
};

}  // namespace view
