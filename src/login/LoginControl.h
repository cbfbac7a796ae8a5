// The login ways between the channel login and the start of the game: the
// union login after a valid channel login, the game-account login, the
// registration and the bind; the account store on the device; the addresses
// and versions that the union login hands out.
//
// The account store keeps "UserName" in the plain store and the token in the
// protected store; a token left in the plain store by an older client is
// moved to the protected one when read.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Signal.h"

namespace rt {
class DelayedCall;
class StorageSecret;
}  // namespace rt

namespace login {

class PersistentObj;

class LoginControl {
public:
    static inline const std::string LoginWay_Union = "unionlogin";
    static inline const std::string LoginWay_AccountLogin = "denglu";
    static inline const std::string LoginWay_Register = "registerAccount";
    static inline const std::string LoginWay_Email = "aliunionlogin";
    static inline const std::string LoginWay_FastLogin = "quick";
    static inline const std::string LoginWay_PlatLogin = "platDenglu";

    static inline const std::string Path = "com.Alvorn.register";
    static inline const std::string UserNameKey = "UserName";
    static inline const std::string UserPasswordKey = "password";
    static inline const std::string SecretName = "com.Alvorn.register.password";
    static inline const std::string LoginDataSet_Complete = "LoginDataSet_Complete";
    // The fixed suffix of a password token; the union-account server shares it.
    static inline const std::string TokenSuffix = "#*!~";

    static constexpr int ACCOUNT_ALREADY_EXISTS = -1001;
    static constexpr int DEVICE_TOKEN_NOT_EXISTS = -1002;
    static constexpr int ACCOUNT_OR_ZONE_ERROR = -1003;
    static constexpr int PARAM_ERROR = -1004;
    static constexpr int ACCOUNT_NOT_EXISTS = -1007;
    static constexpr int PASSWORD_ERROR = -1008;

    // Floating texts (language keys).
    static inline const std::string LOGIN_INFO = "帐号登录信息";
    static inline const std::string BIND_OK = "绑定成功";
    static inline const std::string REGISTER_OK = "注册成功";
    // What a reply that is not JSON shows after LOGIN_INFO.
    static inline const std::string UNREADABLE_REPLY_CODE = "101";
    static constexpr double kRetrySeconds = 3;
    static constexpr unsigned kTimeout = 60000;

    using Extra = std::map<std::string, std::string>;

    static LoginControl& getInstance();
    static void reset();

    LoginControl();
    ~LoginControl();
    LoginControl(const LoginControl&) = delete;
    LoginControl& operator=(const LoginControl&) = delete;

    void showLoginInterface(bool startLogin = true);
    void loginGame(const std::string& openId, const std::string& token, const std::optional<std::string>& mac,
                   const std::string& platName, const std::string& way, bool isBind = false,
                   const Extra& extra = {});
    // The success handling of a login-way reply (a JSON object text).
    void proccessLoginGameCallBack(const std::string& replyJson, const std::string& way,
                                   const std::string& openId, const std::string& token, bool isBind);
    void denglu(const std::string& name, const std::string& password);
    void zhuce(const std::string& name, const std::string& password);
    void bindAccount(const std::string& name, const std::string& password);
    static std::string createToken(const std::string& password);
    std::optional<std::string> getMac();

    bool checkIfHasAccount();
    std::optional<std::string> getOpenId();
    // The stored token (protected store; one left in the plain store moves there).
    std::optional<std::string> storedToken();
    void clearCache();

    const std::string& loginWay() const { return loginWay_; }
    void setLoginWay(std::string way) { loginWay_ = std::move(way); }
    bool retryPending() const;

    rt::Signal<> union_plataccount_com_SN;
    rt::Signal<const std::string&> loginDataSet_SN;
    rt::Signal<const std::string&> loginWayChange_SN;
    rt::Signal<> bindComplete_SN;

private:
    void onUnionLogin(bool success);
    void accountWay(const std::string& name, const std::string& password, const std::string& way,
                    bool isBind);

    std::unique_ptr<PersistentObj> store_;
    std::unique_ptr<rt::StorageSecret> secret_;
    std::shared_ptr<rt::DelayedCall> retry_;
    std::string loginWay_;
    // Shared with request handlers, which may outlive this object.
    std::shared_ptr<LoginControl*> self_;
};

}  // namespace login
