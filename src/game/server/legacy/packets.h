/*
 * Turns a page name and a form into a web request, and the text that comes back into a typed
 * record for the caller's delegates. The manager sends what GetWWW or Repeat returns and hands the
 * text to OnSuccess, which reads it as JSON and goes on to OnAnswer, OnUnreadable or OnError.
 * AddressPacket replaces the middle steps, so that its descendants judge an answer by the
 * addresses in it. The delegates have to be set before the packet is queued.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "game/server/legacy/delegate_set.h"
#include "game/server/legacy/www_define.h"

namespace frizo {

// One request for a page of the front server.
class FrizoPacket {
  public:
    FrizoPacket(std::string page, WWWForm form) : strPageName(std::move(page)), form(std::move(form)) {}
    virtual ~FrizoPacket() = default;

    // A post of the form, or without one a plain GET. A repeat adds its number to the form.
    engine::WebRequest GetWWW() const { return MakeRequest(form); }
    engine::WebRequest Repeat(int attempt) const;
    const WWWForm& MakeWWWForm() const { return form; }
    // Compares page and form only, not the type or the delegates. Forms are vectors, so the same
    // fields in another order make a different packet.
    bool Equal(const FrizoPacket& other) const { return strPageName == other.strPageName && form == other.form; }
    // Takes the text of the answer.
    virtual void OnSuccess(const std::string& text) = 0;

    const std::string strPageName;

  protected:
    virtual std::string Address() const;

  private:
    engine::WebRequest MakeRequest(const WWWForm& fields) const;

    WWWForm form;
};

// A packet whose answer is a T.
template <class T>
class FrizoBasePacket : public FrizoPacket {
  public:
    using FrizoPacket::FrizoPacket;

    void SetDelegateSet(FrizoDelegateSet<T> set) { delegateSet = std::move(set); }

    void OnSuccess(const std::string& text) override {
        // Stays empty when the text is readable but holds no record, which is reported as
        // ERRORDEFAULT below rather than as a parse error.
        std::optional<T> answer;
        if (std::string error; !engine::ReadJson(text, answer, &error)) {
            engine::LogError("Json Parsing Error : {}", text);
            engine::LogError("Json Parsing Error Exception : {}", error);
            OnUnreadable();
        } else if (answer) {
            OnAnswer(*answer);
        } else {
            OnError(ERRORDEFAULT, "Empty Result");
        }
    }

  protected:
    // Only a positive number counts as an error: 0 goes on to OnCompleted, 172 to OnError.
    virtual bool CheckError(const T& answer) const { return answer.nError > 0; }
    virtual void OnCompleted(const T& answer) { delegateSet.Complete(answer); }
    virtual void OnUnreadable() { OnError(ERRORJSONPARSIONG); }

    virtual void OnAnswer(const T& answer) {
        if (CheckError(answer)) {
            OnError(answer);
        } else {
            OnCompleted(answer);
        }
    }

    // Reports in a fixed order: the text, then the error record, then the plain delegate. The log
    // line is written only when IsErrorDel is false. T has to derive from FrizoBaseProtocolClient
    // for an answer to be passed here.
    void OnError(const FrizoBaseProtocolClient& error, const std::string& text = {}) const {
        if (!delegateSet.IsErrorDel()) {
            engine::LogError("{} : {} {}", strPageName, error.nError,
                             engine::EnumName(FrizoWWWDefine::ErrorType{error.nError}));
        }
        CallIfSet(delegateSet.ErrorstringDel, text);
        delegateSet.ReportErrorClass(error);
        CallIfSet(delegateSet.ErrorDel);
    }

    FrizoDelegateSet<T> delegateSet;
};

class cs_version_packet : public FrizoBasePacket<FrizoCSVersion_C> {
  public:
    explicit cs_version_packet(const FrizoCSVersion_S& data) : FrizoBasePacket("cs_version", data.ToForm()) {}
};

class FrizoCSStringUrlPacket : public FrizoBasePacket<FrizoCSStringUrl_C> {
  public:
    explicit FrizoCSStringUrlPacket(const FrizoCSStringUrl_S& data) : FrizoBasePacket("cs_string_url", data.ToForm()) {}
};

// A packet that asks for the servers' addresses, and so goes to a fixed one itself.
template <class T>
class AddressPacket : public FrizoBasePacket<T> {
  public:
    using FrizoBasePacket<T>::FrizoBasePacket;

    void OnSuccess(const std::string& text) override {
        engine::LogDebug("OnSucess : {}", text);
        FrizoBasePacket<T>::OnSuccess(text);
    }

  protected:
    // Takes the answer's addresses, or says what is wrong with them.
    virtual std::optional<std::string> TakeAddresses(const T& answer) = 0;

    // Calls ReportErrorClass alone, without the two other delegates that OnError would also call.
    // The this-> is needed because the base class depends on T.
    void OnUnreadable() override { this->delegateSet.ReportErrorClass(ERRORJSONPARSIONG); }

    // TakeAddresses decides the outcome here, not CheckError: an empty optional leads to
    // OnCompleted, while a text is logged and goes to ErrorstringDel.
    void OnAnswer(const T& answer) override {
        const FrizoDelegateSet<T>& actions = this->delegateSet;
        if (answer.nError != 0) {
            CallIfSet(actions.ErrorDel);
        }
        if (const std::optional<std::string> problem = TakeAddresses(answer)) {
            engine::LogError("{}", *problem);
            CallIfSet(actions.ErrorstringDel, *problem);
            CallIfSet(actions.ErrorDel);
        } else {
            this->OnCompleted(answer);
        }
    }
};

class FrizoServerStatePacket : public AddressPacket<FrizoCSVersion_C> {
  public:
    // Fields left out keep their defaults, so the form carries nOs as "0" and strLang as "kr". The
    // page is that of cs_version_packet; what differs is the address and the handling of the
    // answer.
    FrizoServerStatePacket() : AddressPacket("cs_version", FrizoCSVersion_S{.strLang = "kr"}.ToForm()) {}

  private:
    std::string Address() const override;
    std::optional<std::string> TakeAddresses(const FrizoCSVersion_C& answer) override;
};

class DBPathPacket : public AddressPacket<FrizoCSStringUrl_C> {
  public:
    DBPathPacket() : AddressPacket("cs_string", FrizoCSStringUrl_S().ToForm()) {}

  private:
    std::string Address() const override;
    std::optional<std::string> TakeAddresses(const FrizoCSStringUrl_C& answer) override;
};

}  // namespace frizo
