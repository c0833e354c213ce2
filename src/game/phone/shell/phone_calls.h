#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/phone/shell/phone_app.h"

namespace hg {

class Button;
class GameAudioSource;
class Image;
class InputField;
class Text;

// A screen drawn over the phone's apps, made once from the popup holder and kept.
class BasePopup : public Component {
 public:
  static void Describe(Type<BasePopup>& type);

  const std::string& Id() const { return _id; }
  bool IsOpen() const { return Owner().IsActiveSelf(); }
  // Moves it in front of the other popups.
  virtual void Show();
  virtual void Hide();
  // The phone's back input while it is in front: what its own close control does.
  virtual void GoBack() { Hide(); }

  class PhonePopupService* PopupService = nullptr;
  std::function<void()> Shown;
  std::function<void()> Hidden;

 private:
  std::string _id;
};

// The templates of the phone's popups: "CallPopup" and "SMSMessagePopup".
class PhonePopupHolder final : public Asset {
 public:
  static void Describe(Type<PhonePopupHolder>& type);
  std::vector<Handle<BasePopup>> Popups;
};

class PhonePopupService {
 public:
  // The change is the phone's back-button check.
  PhonePopupService(Phone& phone, std::function<void()> change);

  template <class T>
  Handle<T> GetPopup(const std::string& popupId) {
    return Get(popupId).template As<T>();
  }
  bool IsAnyPopupActive() const;
  // Takes the popup in front one step back; false when none is open.
  bool GoBack();
  void InvokeChange() const { _change(); }

 private:
  Handle<BasePopup> Get(const std::string& popupId);

  Phone* _phone;
  std::function<void()> _change;
  std::shared_ptr<PhonePopupHolder> _holder;
  std::map<std::string, Handle<BasePopup>> _popups;
};

struct TelephoneContact {
  static void Describe(Type<TelephoneContact>& type);

  std::string PhoneNumber;  // Compared exactly; for a person it is his id.
  std::string Name;
  Color FrameColor = Color::White();
  std::string AudioClipId;
};

// The numbers the phone knows: who answers and what he says.
class TelephoneBook final : public Asset {
 public:
  static void Describe(Type<TelephoneBook>& type);

  // Null for a number nobody has.
  const TelephoneContact* Find(const std::string& number) const;

  std::vector<TelephoneContact> Contacts;
};

// "A B" gives "AB", "Ann" gives "A"; empty parts are skipped, so an empty name has no initials.
std::string InitialsOf(const std::string& name, size_t maxParts = 2);

// A call: it rings for 1 to 3 seconds, then plays the contact's voice or the busy tone, and closes a second after.
class CallPopup final : public BasePopup {
 public:
  static void Describe(Type<CallPopup>& type);

  void Call(const std::string& number);
  void InComingCall(const std::string& callerName);
  void StartCall();
  void CallEnd();
  void Close();
  // Hangs up, as the end button does.
  void GoBack() override;
  bool IsCallActive() const { return _isCallActive; }

  Event<> CallClosed;
  Event<> CallCanceled;
  Event<> PopupClosed;

 private:
  void Open();
  Task<> RingThen(bool answers);
  Task<> StopRingAfter(float seconds);
  Task<> TalkThenEnd(float seconds);
  Task<> BusyThenEnd();
  Task<> CloseLater();
  void OnFixedUpdate() override;
  void OnDestroy() override;
  void Play(const std::string& clip);
  void StopSound();

  Handle<Text> _callerName;
  Handle<Image> _callerImage;
  Handle<Text> _callerInitial;
  Handle<Text> _callTime;
  Handle<Button> _endButton;
  Handle<Button> _startButton;

  Task<> _call;
  Task<> _ringStop;
  Task<> _close;
  double _startTime = -1;
  bool _isCallActive = false;
  Handle<GameAudioSource> _audioSource;
  const TelephoneContact* _contact = nullptr;
};

// The call popup, for the dialler and the contacts.
class PhoneCallService {
 public:
  PhoneCallService(Phone& phone, PhonePopupService& popups);

  void Call(const std::string& number);
  void InComingCall(const std::string& personName) { Call(personName); }
  void PhoneClosed();
  Handle<CallPopup> Popup() const { return _popup; }

 private:
  PhonePopupService* _popups;
  Handle<CallPopup> _popup;
};

// The dialler's number takes the characters of its keys and nothing else.
struct PhoneNumberInputValidator {
  static constexpr std::string_view ValidCharacters = "0123456789*#";

  static bool IsValid(char32_t character);
  // A valid character goes in at the caret, which moves past it, and is given back; any other changes nothing and
  // gives 0.
  static char32_t Validate(std::string& text, size_t& caret, char32_t character);
};

// The dialler: the number, typed or keyed in, twelve keys, a delete key and the call key.
class PhoneDialApp final : public BaseApp {
 public:
  static void Describe(Type<PhoneDialApp>& type);
  static constexpr const char* kKeys = "123456789*0#";

  void OnOpened() override {}
  void OnClosed() override {}
  void OnNumberButtonClicked(int index);
  void OnRemoveButtonClicked();
  void OnCallButtonClicked();

 private:
  void OnCreate() override;

  Handle<InputField> _number;
  Handle<Button> _callButton;
  Handle<Button> _removeButton;
  std::vector<Handle<Button>> _numberButtons;
};

}  // namespace hg
