// The preload module's model that brings the data tables in on every login:
// fetches the main and the event data archive through the download cache,
// then hands their entries to the registry one per frame, counting progress.
//
// What an archive may put in memory is bounded (kMaxTableBytes and
// kMaxTableRows per entry, kMaxRegistryBytes for all entries of a load): an
// entry over a bound changes no table, is logged and listed in
// skippedTables, and its archive is not kept on the device.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lightmvc/ILogger.h"
#include "lightmvc/InjectDecl.h"
#include "lightmvc/Model.h"
#include "net/KWLoader.h"
#include "runtime/Signal.h"
#include "runtime/Stage.h"
#include "runtime/ZipArchive.h"

namespace xmldata {

class XMLLoader_MD : public lightmvc::Model {
public:
    static void declareInjections(lightmvc::InjectDecl<XMLLoader_MD>& d) {
        d.field("log", &XMLLoader_MD::log);
    }

    // The floating text of a failed archive.
    static inline const std::string LOAD_TIMEOUT_TEXT = "加载超时，请检查网络连接";

    // The bounds, far above real data (the development data is under 0.5 MiB
    // in all, with at most a few hundred rows per table).
    static constexpr std::uint64_t kMaxTableBytes = 8u << 20;
    static constexpr std::size_t kMaxTableRows = 100000;
    static constexpr std::uint64_t kMaxRegistryBytes = 32u << 20;

    // An entry that changed no table and why.
    struct SkippedTable {
        std::string name;
        std::string reason;
        // The entry could not be read or passed a bound: its archive is
        // not worth keeping (an entry that is not well-formed XML keeps it).
        bool dropsArchive = false;
    };

    XMLLoader_MD();
    ~XMLLoader_MD() override;
    XMLLoader_MD(const XMLLoader_MD&) = delete;
    XMLLoader_MD& operator=(const XMLLoader_MD&) = delete;

    // Fetches the main archive, then the event archive, then parses one entry
    // per frame. When both archives are stored on the device, everything up
    // to mainXmlCom_SN happens inside this call. After xmlLoadFail_SN, calling
    // it again starts over.
    void startLoadMainXml();

    // Removes the listeners of every signal and stops whatever is under way,
    // so that nothing reaches the model after its module has unloaded.
    void destory() override;

    lightmvc::ILogger* log = nullptr;

    // Entries to parse (main archive's plus event archive's), 0 until listed.
    int totalXmls = 0;
    // Entries parsed so far.
    int hasLoadXmls = 0;
    // The entries of this load that changed no table, in parse order.
    std::vector<SkippedTable> skippedTables;

    rt::Signal<> mainXmlCom_SN;   // the entry list is built and totalXmls set
    rt::Signal<> childXmlCom_SN;  // one more entry parsed
    rt::Signal<> allXmlCom_SN;    // every entry parsed
    // An archive could not be fetched (three failed attempts) or opened; the
    // login road offers to try again (startLoadMainXml) or to leave.
    rt::Signal<> xmlLoadFail_SN;

    // The resource-decryption switch, off in this build, and its key (a
    // setting without a built-in value). While on, each delivered archive is
    // decoded with RC4 before it is opened; on without a key, no archive opens.
    static void setResourceDecryption(bool on, std::string key);
    static void resetResourceDecryption() { setResourceDecryption(false, ""); }

    // The archive limits of the loader: an entry inflates to kMaxTableBytes
    // at most, an archive to kMaxRegistryBytes.
    static rt::ZipArchive::Limits archiveLimits();

    // Reads one archive as the loader does: decoded when the switch is on,
    // then opened; nothing when the bytes are not a readable archive.
    static std::optional<rt::ZipArchive> openArchive(std::vector<std::uint8_t> bytes,
                                                     const rt::ZipArchive::Limits& limits = {});
    // Whether a download is kept on the device: it opens, and the sizes its
    // entries declare keep to the bounds.
    static bool isStorableArchive(const std::vector<std::uint8_t>& bytes);

    // Parses one entry of the archives into the registry, the event archive's
    // entry of that name winning; the table is the name less its last four
    // characters. An entry that cannot be read, passes kMaxTableBytes,
    // kMaxTableRows or the bytes left in *bytesLeft (when given; the entry's
    // size is taken off it), or is not well-formed XML changes no table and
    // is logged. False in those cases, with *skipped (when given) saying why.
    static bool parseEntry(const std::string& name, rt::ZipArchive* mainArchive, rt::ZipArchive* eventArchive,
                           lightmvc::ILogger* log = nullptr, SkippedTable* skipped = nullptr,
                           std::uint64_t* bytesLeft = nullptr);

private:
    void onMainComplete(rt::Event& event);
    void onEventComplete(rt::Event& event);
    void onLoadError(rt::Event& event);
    void onFrame(rt::Event& event);
    net::KWLoader& loaderFor(std::unique_ptr<net::KWLoader>& slot,
                             void (XMLLoader_MD::*onComplete)(rt::Event&));
    // Records the version of the address (logging one the loader will refuse)
    // and starts the loader on it.
    void startLoader(net::KWLoader& loader, const std::optional<std::string>& address,
                     const std::optional<std::string>& version);
    // Deletes the stored file of the archive the entry was read from.
    void dropStoredArchiveOf(const std::string& name);
    // Opens the delivered archive; on failure removes its cache file (a later
    // attempt downloads it again) and reports the failure.
    std::optional<rt::ZipArchive> takeArchive(rt::Event& event, const std::string& url,
                                              const std::optional<std::string>& version);
    void buildList();
    void fail();
    void stopFrames();
    void cleanUp();
    void info(const std::string& message, const lightmvc::LogArgs& args);

    std::unique_ptr<net::KWLoader> mainLoader_;
    std::unique_ptr<net::KWLoader> eventLoader_;
    std::optional<rt::ZipArchive> mainArchive_;
    std::optional<rt::ZipArchive> eventArchive_;
    std::vector<std::string> names_;
    std::string downloading_;  // the address of the archive being fetched
    std::size_t index_ = 0;
    std::size_t total_ = 0;
    std::uint64_t bytesLeft_ = kMaxRegistryBytes;
    // Above 0 while one of the loaders' events is being handled: a loader is
    // not dropped while it dispatches (a signal listener may destory the model).
    int loaderEventDepth_ = 0;
    rt::Stage* framesOf_ = nullptr;  // the stage whose frames drive the parse

    static inline bool decryption_ = false;
    static inline std::string key_;
};

}  // namespace xmldata
