#include "shell/StartupHooks.h"

#include <memory>
#include <string>

#include "global/DeviceType.h"
#include "login/AppUpdateControl.h"
#include "login/PlatformManager.h"
#include "net/HttpRequest.h"
#include "runtime/DeviceInfo.h"
#include "shell/ShellExitActions.h"
#include "ui/ExitGameControl.h"
#include "ui/NetDisplay.h"
#include "ui/SliderMC.h"
#include "xmldata/XMLDataTableReader.h"

namespace shell {

void installStartupHooks() {
    global::DeviceType::setManufacturerSource([] { return rt::DeviceInfo::instance().manufacturer(); });
    xmldata::XMLDataTableReader::install();
    net::HttpRequest::installUrlConfigHook();
    ui::NetDisplay::install();
    ui::SliderMC::installFadeButtonClick();
    ui::ExitGameControl::install(std::make_shared<ShellExitActions>());
    login::PlatformManager::setExitGame(&ShellExitActions::exitAfter);
    login::AppUpdateControl::setExitGame(&ShellExitActions::exitAfter);
}

}  // namespace shell
