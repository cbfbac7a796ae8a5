// The channel operator's account server replies and the channel SDK's result
// texts on untrusted bytes: the reply event's reading, the channel object's
// handling of each action's reply and of each SDK status must never crash.
#include <cstdint>
#include <string>

#include "FuzzTarget.h"
#include "login/GameServerEvent.h"
#include "login/GameServerManager.h"
#include "login/VSPlat_360_Android.h"
#include "runtime/ChannelSdk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    {
        login::VSPlat_360_Android plat;
        plat.init();
        for (const std::string& key :
             {login::GameServerManager::KEY_GetUserInfo, login::GameServerManager::KEY_GetAccessToken,
              login::GameServerManager::KEY_CheckSession, login::GameServerManager::KEY_GameActivate}) {
            login::GameServerEvent event;
            event.setKeyAndJson(key, body);
            (void)event.resultCode("infoResult");
            (void)event.resultText("infoResult", "uid");
            login::GameServerManager::instance().dispatchEvent(event);
        }
        plat.sdk().raiseStatus(rt::ChannelSdk::CODE_QUIT, body);
        plat.sdk().raiseStatus(rt::ChannelSdk::CODE_SWITCH_ACCOUNT, body);
        plat.sdk().poll();
    }
    login::GameServerManager::reset();
    return 0;
}
