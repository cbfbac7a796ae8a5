// The states of a download-cache loader, with the codes the rest of the
// client compares against.
#pragma once

namespace net {

struct KWLoadStats {
    static constexpr int Stats_UnStart = 0;         // created or cleared
    static constexpr int Stats_Loading = 10;        // loading started
    static constexpr int Stats_LoadComplete = 100;  // bytes delivered, from the device or the web
    static constexpr int Stats_LoadFail = -111;     // three web attempts failed
};

}  // namespace net
