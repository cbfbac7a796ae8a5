#include "shell/StartupHooks.h"

#include <string>

#include "global/DeviceType.h"
#include "runtime/DeviceInfo.h"
#include "ui/NetDisplay.h"
#include "ui/SliderMC.h"
#include "xmldata/XMLDataTableReader.h"

namespace shell {

void installStartupHooks() {
    global::DeviceType::setManufacturerSource([] { return rt::DeviceInfo::instance().manufacturer(); });
    xmldata::XMLDataTableReader::install();
    ui::NetDisplay::install();
    ui::SliderMC::installFadeButtonClick();
}

}  // namespace shell
