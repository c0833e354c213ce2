/*
 * Shows the phone's popups and plays out its calls, from the dialled number to the closing of the
 * call popup. The popup service builds each popup from the holder's original on first request and
 * keeps it for later ones. A number from the dial app goes through the call service to the one
 * call popup, which rings and then either talks or reports busy. The popup's state is an active
 * flag and a start time that is negative until the call is answered. Its routines for the call,
 * the ring's stop and the delayed closing are separate, so each can be stopped without the others.
 */
#include "game/phone/shell/phone_calls.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/phone/messages/messenger.h"
#include "game/phone/shell/phone.h"
#include "game/world/audio/audio_data.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/audio/game_audio_source.h"

namespace hg {
namespace {

constexpr Color kUnknownCallerColor{0.5f, 0.5f, 0.5f, 1};

float ClipSeconds(const std::string& clipName) {
  const Handle<IAudioManager> audio = FindService<IAudioManager>();
  const std::shared_ptr<GameClip> clip = audio ? audio->GetClip(clipName) : nullptr;
  if (!clip || clip->clips.empty() || !clip->clips.front().clip) {
    return 0;
  }
  return clip->clips.front().clip->Length() / std::max(clip->pitch, 0.01f);
}

}  // namespace

void BasePopup::Describe(Type<BasePopup>& type) {
  type.Namespace("PhoneSystem.Popup").Field("Id", &BasePopup::_id);
  type.Method("Show", &BasePopup::Show).Method("Hide", &BasePopup::Hide);
}
HG_REGISTER(BasePopup, Component)

void BasePopup::Show() {
  // The popup service tells which popup is in front by its sibling index, so this has to be done
  // at each showing and not just the first.
  Owner().SetAsFirstSibling();
  Owner().SetActive(true);
  if (Shown) {
    Shown();
  }
}

void BasePopup::Hide() {
  Owner().SetActive(false);
  if (Hidden) {
    Hidden();
  }
}

void PhonePopupHolder::Describe(Type<PhonePopupHolder>& type) {
  type.Namespace("PhoneSystem.Popup").Field("Popups", &PhonePopupHolder::Popups);
}
HG_REGISTER(PhonePopupHolder, Asset)

PhonePopupService::PhonePopupService(Phone& phone, std::function<void()> change)
    : _phone(&phone), _change(std::move(change)), _holder(Load<PhonePopupHolder>("PhoneSystem/PhonePopupHolder")) {}

Handle<BasePopup> PhonePopupService::Get(const std::string& popupId) {
  // An entry with an empty handle counts as not built, and is replaced below.
  if (const auto built = _popups.find(popupId); built != _popups.end() && built->second) {
    return built->second;
  }
  // Empty slots in the holder are given an empty id here, so that the search does not reach
  // through a null handle.
  const auto original = std::ranges::find(
      _holder->Popups, popupId, [](const Handle<BasePopup>& popup) { return popup ? popup->Id() : std::string(); });
  if (original == _holder->Popups.end()) {
    Fail("The phone has no popup {}.", popupId);
  }
  const Handle<BasePopup> popup = Instantiate(*original, &_phone->PopupParent());
  // Asking for a popup does not show it: it stays hidden until its own code opens it.
  popup->Owner().SetActive(false);
  popup->PopupService = this;
  _popups[popupId] = popup;
  return popup;
}

bool PhonePopupService::IsAnyPopupActive() const {
  return std::ranges::any_of(_popups, [](const auto& entry) { return entry.second && entry.second->IsOpen(); });
}

// Gives the back press to the front popup alone: of two open ones with indices 0 and 2, the one at
// 0. False means that none was open and the press is still unused.
bool PhonePopupService::GoBack() {
  BasePopup* front = nullptr;
  for (const auto& [id, popup] : _popups) {
    // The one shown last stands first among its siblings.
    if (popup && popup->IsOpen() && (!front || popup->Owner().SiblingIndex() < front->Owner().SiblingIndex())) {
      front = popup.Get();
    }
  }
  if (!front) {
    return false;
  }
  front->GoBack();
  return true;
}

void TelephoneContact::Describe(Type<TelephoneContact>& type) {
  type.Field("PhoneNumber", &TelephoneContact::PhoneNumber).Field("Name", &TelephoneContact::Name);
  type.Field("FrameColor", &TelephoneContact::FrameColor).Field("AudioClipId", &TelephoneContact::AudioClipId);
}

void TelephoneBook::Describe(Type<TelephoneBook>& type) {
  type.Namespace("PhoneSystem").Field("Contacts", &TelephoneBook::Contacts);
}
HG_REGISTER(TelephoneBook, Asset)

const TelephoneContact* TelephoneBook::Find(const std::string& number) const {
  // Numbers are compared as exact text, and the first of two equal entries wins. The result points
  // into Contacts, so it holds only as long as that list is unchanged.
  const auto found = std::ranges::find(Contacts, number, &TelephoneContact::PhoneNumber);
  return found == Contacts.end() ? nullptr : &*found;
}

// With maxParts 2, "Anna  Maria Lopez" gives "AM": the empty part between the two spaces is not
// counted, and the third name ends the loop. The text is decoded first so that a letter of several
// bytes is taken whole.
std::string InitialsOf(const std::string& name, size_t maxParts) {
  std::string initials;
  size_t parts = 0;
  for (const std::string& part : Split(name, ' ')) {
    if (part.empty()) {
      continue;
    }
    if (++parts > maxParts) {
      break;
    }
    initials += EncodeUtf8(DecodeUtf8(part).substr(0, 1));
  }
  return initials;
}

void CallPopup::Describe(Type<CallPopup>& type) {
  using Self = CallPopup;
  type.Namespace("PhoneSystem.Popup").Field("callerName", &Self::_callerName).Field("callerImage", &Self::_callerImage);
  type.Field("callerInitial", &Self::_callerInitial).Field("callTime", &Self::_callTime);
  type.Field("endButton", &Self::_endButton).Field("startButton", &Self::_startButton);
  type.Method("StartCall", &Self::StartCall).Method("CallEnd", &Self::CallEnd);
}
HG_REGISTER(CallPopup, BasePopup)

void CallPopup::Open() {
  // One popup serves call after call. A closing still pending from the last call would otherwise
  // shut the new one within a second.
  _call.Stop();
  _ringStop.Stop();
  _close.Stop();
  Owner().SetActive(true);
  // Taken once and kept between calls; OnDestroy gives it back to the pool.
  if (!_audioSource) {
    if (const Handle<IAudioManager> audio = FindService<IAudioManager>()) {
      _audioSource = audio->GetAudioSource(&Owner(), "PhoneCall");
    }
  }
  // A call can begin before the last one has closed, with the handlers still attached. Removing
  // them first keeps one press from being handled twice.
  _startButton->Clicked.Unsubscribe(this);
  _endButton->Clicked.Unsubscribe(this);
  _startButton->Clicked.Subscribe(this, &CallPopup::StartCall);
  _endButton->Clicked.Subscribe(this, &CallPopup::CallEnd);
}

namespace {

// A contact who is one of the town's people goes by his own name, as in the contacts and the chats.
std::string CallerName(const TelephoneContact& contact) {
  return PersonName(contact.Name);
}

}  // namespace

void CallPopup::Call(const std::string& number) {
  Open();
  // The player placed this call, so there is nothing for him to answer; he can only end it.
  _startButton->Owner().SetActive(false);
  _endButton->Owner().SetActive(true);
  _isCallActive = true;
  // Below zero means not answered yet. OnFixedUpdate then leaves the text alone, and CallEnd
  // treats the end as a cancelled call.
  _startTime = -1;
  const std::shared_ptr<TelephoneBook> book = Load<TelephoneBook>("PhoneSystem/TelephoneBookSO");
  _contact = book ? book->Find(number) : nullptr;
  const std::string name = _contact ? CallerName(*_contact) : number;
  _callerName->SetText(name);
  _callerImage->SetColor(_contact ? _contact->FrameColor : kUnknownCallerColor);
  _callerInitial->SetText(InitialsOf(name, 1));
  // Only a number found in the book is answered. Any other one rings and then turns out busy.
  _call = StartRoutine(RingThen(_contact != nullptr));
}

// The caller is looked up as a dialled number is, so that answering plays his own voice and not the last caller's;
// the start button answers. The club's call on a match day rings this way.
void CallPopup::InComingCall(const std::string& callerName) {
  Open();
  _startTime = -1;
  const std::shared_ptr<TelephoneBook> book = Load<TelephoneBook>("PhoneSystem/TelephoneBookSO");
  _contact = book ? book->Find(callerName) : nullptr;
  const std::string name = _contact ? CallerName(*_contact) : callerName;
  _startButton->Owner().SetActive(true);
  _endButton->Owner().SetActive(true);
  _callerName->SetText(name);
  _callerImage->SetColor(_contact ? _contact->FrameColor : kUnknownCallerColor);
  _callerInitial->SetText(InitialsOf(name, 1));
  _callTime->SetText(Translate("UI/Phone/PhoneApp/Incoming Call") + "...");
  // No routine is started here, so the call waits without a time limit until it is answered, ended
  // or closed with the popup.
  _isCallActive = true;
}

// The ring's own stop is not part of the call, so that ending the call during it still silences it in time.
Task<> CallPopup::RingThen(bool answers) {
  _callTime->SetText(Translate("UI/Phone/PhoneApp/Calling") + "...");
  Play("Phone Call");
  const int seconds = Rng().Range(1, 4);
  _ringStop = StartRoutine(StopRingAfter(static_cast<float>(seconds)));
  co_await Delay(static_cast<float>(seconds));
  if (answers) {
    StartCall();
  } else {
    _callTime->SetText(Translate("UI/Phone/PhoneApp/Busy"));
    Play("Phone Busy");
    co_await Delay(2);
    // The start time is still negative, so a busy call ends as a cancelled one: the text changes
    // after the two seconds, and the popup goes a second later.
    CallEnd();
  }
}

Task<> CallPopup::StopRingAfter(float seconds) {
  co_await Delay(seconds);
  StopSound();
}

// Reached from the start button and from RingThen. The flag makes a press do nothing once the call
// has ended and the popup is only waiting to close.
void CallPopup::StartCall() {
  if (!_isCallActive) {
    return;
  }
  // The ring's pending stop would silence whatever the source is playing by then, which is now the
  // contact's voice.
  _ringStop.Stop();
  _callTime->SetText("00:00");
  _startTime = Time::Now();
  _startButton->Owner().SetActive(false);
  const std::string clip = _contact ? _contact->AudioClipId : std::string();
  Play(clip);
  // The voice clip sets the length of the call. Without a clip the length is 0, and the call ends
  // as soon as that delay is over.
  _call = StartRoutine(TalkThenEnd(ClipSeconds(clip)));
}

Task<> CallPopup::TalkThenEnd(float seconds) {
  co_await Delay(seconds);
  CallEnd();
}

void CallPopup::OnFixedUpdate() {
  if (_startTime < 0) {
    return;
  }
  // Whole seconds, rounded down: 75.8 gives "01:15". Minutes do not roll over into hours, so 3600
  // gives "60:00".
  const int elapsed = static_cast<int>(Time::Now() - _startTime);
  _callTime->SetText(fmt::format("{:02}:{:02}", elapsed / 60, elapsed % 60));
}

void CallPopup::CallEnd() {
  if (!_isCallActive) {
    return;
  }
  // Cleared before the events are raised, so that a listener that ends the call again returns at
  // once.
  _isCallActive = false;
  if (_startTime >= 0) {
    StopSound();
    Play("Phone Busy");
    CallClosed.Raise();
  } else {
    // The ring is not stopped on this path. It ends with its own stop routine or with Close,
    // whichever comes first.
    CallCanceled.Raise();
    _callTime->SetText(Translate("UI/Phone/PhoneApp/Canceled"));
  }
  // Stops the timer from writing over the text, so the last time or the cancelled notice stays up
  // until the popup closes.
  _startTime = -1;
  _call.Stop();
  _close = StartRoutine(CloseLater());
}

// The first press ends the call and leaves the popup up for its last second; another press in that
// second closes it at once.
void CallPopup::GoBack() {
  if (_isCallActive) {
    CallEnd();
  } else {
    Close();
  }
}

Task<> CallPopup::CloseLater() {
  co_await Delay(1);
  Close();
}

// Works from any state. A call still active here raises neither CallClosed nor CallCanceled, only
// PopupClosed.
void CallPopup::Close() {
  _startTime = -1;
  _isCallActive = false;
  _call.Stop();
  _close.Stop();
  _ringStop.Stop();
  Owner().SetActive(false);
  _startButton->Clicked.Unsubscribe(this);
  _endButton->Clicked.Unsubscribe(this);
  StopSound();
  // Raised last, when the popup is already inactive and silent, so listeners see its final state.
  PopupClosed.Raise();
}

void CallPopup::OnDestroy() {
  if (_audioSource) {
    _audioSource->ReturnToPool();
  }
}

void CallPopup::Play(const std::string& clip) {
  // An empty name is normal here: it is what StartCall passes when there is no contact.
  if (_audioSource && !clip.empty()) {
    _audioSource->PlayAudio(clip);
  }
}

void CallPopup::StopSound() {
  if (_audioSource) {
    _audioSource->Stop();
  }
}

PhoneCallService::PhoneCallService(Phone& phone, PhonePopupService& popups)
    : _popups(&popups), _popup(popups.GetPopup<CallPopup>("CallPopup")) {
  // The popup is fetched once, with the service, so its events are wired once and not at each
  // call. The three ways a call can finish all lead to the same change notice.
  _popup->PopupClosed.Subscribe(&phone, [this] { _popups->InvokeChange(); });
  _popup->Owner().SetActive(false);
  _popup->CallClosed.Subscribe(&phone, [this] { _popups->InvokeChange(); });
  _popup->CallCanceled.Subscribe(&phone, [this] { _popups->InvokeChange(); });
}

void PhoneCallService::Call(const std::string& number) {
  _popup->Call(number);
  // The popup raises no event as it opens, so the change is reported from here.
  _popups->InvokeChange();
}

// Skips the one-second wait of a normal ending. The change is reported even when no call popup was
// open.
void PhoneCallService::PhoneClosed() {
  if (_popup && _popup->IsOpen()) {
    _popup->Close();
  }
  _popups->InvokeChange();
}

bool PhoneNumberInputValidator::IsValid(char32_t character) {
  // The range is checked before the cast, which keeps only the low byte: U+0131 would become 0x31,
  // the digit 1, and pass.
  return character < 0x80 && ValidCharacters.find(static_cast<char>(character)) != std::string_view::npos;
}

// A refused character returns 0 and leaves text and caret as they were. A caret past the end is
// pulled back: "12" with caret 9 and the character 3 becomes "123" with caret 3.
char32_t PhoneNumberInputValidator::Validate(std::string& text, size_t& caret, char32_t character) {
  if (!IsValid(character)) {
    return 0;
  }
  caret = std::min(caret, text.size());
  text.insert(caret, 1, static_cast<char>(character));
  ++caret;
  return character;
}

void PhoneDialApp::Describe(Type<PhoneDialApp>& type) {
  using Self = PhoneDialApp;
  type.Namespace("PhoneSystem").Field("number", &Self::_number).Field("callButton", &Self::_callButton);
  type.Field("removeButton", &Self::_removeButton).Field("numberButtons", &Self::_numberButtons);
  type.Method("Remove", &Self::OnRemoveButtonClicked).Method("Dial", &Self::OnCallButtonClicked);
}
HG_REGISTER(PhoneDialApp, BaseApp)

void PhoneDialApp::OnCreate() {
  _number->SetValidator(&PhoneNumberInputValidator::IsValid);
  // A button's place in the list decides its key. The shorter of the two lists ends the loop, so a
  // surplus button gets no handler and OnNumberButtonClicked never receives an index outside
  // kKeys.
  for (size_t index = 0; index < _numberButtons.size() && index < std::string_view(kKeys).size(); ++index) {
    const Handle<Button>& button = _numberButtons[index];
    if (const Handle<Text> label = button->Owner().GetComponentInChildren<Text>()) {
      label->SetText(std::string(1, kKeys[index]));
    }
    // The index is copied into the handler, since the loop's own variable moves on.
    button->Clicked.Subscribe(this, [this, index] { OnNumberButtonClicked(static_cast<int>(index)); });
  }
  _callButton->Clicked.Subscribe(this, &PhoneDialApp::OnCallButtonClicked);
  _removeButton->Clicked.Subscribe(this, &PhoneDialApp::OnRemoveButtonClicked);
}

// A key the sound library lacks is silent.
void PhoneDialApp::OnNumberButtonClicked(int index) {
  const char key = kKeys[index];
  PlaySound(std::string("Phone Key ") + key);
  std::string number = _number->GetText();
  // Keys of the pad append at the end, wherever the field's own caret stands. Validate applies the
  // same character rule as typing.
  size_t caret = number.size();
  PhoneNumberInputValidator::Validate(number, caret, static_cast<char32_t>(key));
  _number->SetText(number);
}

void PhoneDialApp::OnRemoveButtonClicked() {
  PlaySound("Phone Key *");
  std::string text = _number->GetText();
  if (!text.empty()) {
    // Removes one byte, which is one whole character because the validator admits only ASCII.
    text.pop_back();
    _number->SetText(text);
  }
}

void PhoneDialApp::OnCallButtonClicked() {
  PlaySound("Phone Key 1");
  // An empty field places no call. The number is not cleared after dialling, so pressing again
  // calls it once more.
  if (!_number->GetText().empty()) {
    GetPhone().CallService().Call(_number->GetText());
  }
}

}  // namespace hg
