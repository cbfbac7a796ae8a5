// Switches fixed at build time; no code changes them.
#pragma once

namespace global {

struct SwitchConfig {
    // The codex window opens (off: a floating text says it is not open yet).
    static constexpr bool ST_Tujian = true;
    // The stage window offers the sweep button and its cooldown.
    static constexpr bool ST_Saodang = true;
    // The card draw and the tutorial use the second version's windows.
    static constexpr bool ST_NewXuanxiu = true;
    // Quick login without an account, with the device address as token.
    static constexpr bool ST_FastLogin = true;
    // The start-up version check runs and the union-account address follows
    // the store-review mode.
    static constexpr bool ST_VersionVerigy = true;
    // Off: the server list shows only servers whose visibility flag is above 0.
    static constexpr bool ST_IngoreServerControl = false;
    // Logins go through the union-account server.
    static constexpr bool ST_UserUnionAccount = true;
};

}  // namespace global
