// The preload module's model that brings the data tables in on every login:
// fetches the main and the event data archive through the download cache,
// then hands their entries to the registry one per frame, counting progress.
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

    // Reads one archive as the loader does: decoded when the switch is on,
    // then opened; nothing when the bytes are not a readable archive.
    static std::optional<rt::ZipArchive> openArchive(std::vector<std::uint8_t> bytes,
                                                     const rt::ZipArchive::Limits& limits = {});
    // Parses one entry of the archives into the registry, the event archive's
    // entry of that name winning; the table is the name less its last four
    // characters. An entry that cannot be read or is not well-formed XML
    // changes no table. False in those two cases.
    static bool parseEntry(const std::string& name, rt::ZipArchive* mainArchive, rt::ZipArchive* eventArchive,
                           lightmvc::ILogger* log = nullptr);

private:
    void onMainComplete(rt::Event& event);
    void onEventComplete(rt::Event& event);
    void onLoadError(rt::Event& event);
    void onFrame(rt::Event& event);
    std::unique_ptr<net::KWLoader>& loaderFor(std::unique_ptr<net::KWLoader>& slot,
                                              void (XMLLoader_MD::*onComplete)(rt::Event&));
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
    std::size_t index_ = 0;
    std::size_t total_ = 0;
    // Above 0 while one of the loaders' events is being handled: a loader is
    // not dropped while it dispatches (a signal listener may destory the model).
    int loaderEventDepth_ = 0;
    rt::Stage* framesOf_ = nullptr;  // the stage whose frames drive the parse

    static inline bool decryption_ = false;
    static inline std::string key_;
};

}  // namespace xmldata
