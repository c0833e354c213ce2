/*
 * Gives one spelling to each id by which C++ code registers, finds and opens a screen. An id must
 * equal what the element's UIID() returns, character for character, since the registry compares
 * whole strings and minds case. Content writes the same values as plain text, for instance in a
 * ScreenOpener's screen field, so changing a value here also means changing content, and the
 * compiler will not point out a mismatch. The arrays have static storage, which lets HudAway keep
 * string views of them without copying.
 */
#pragma once

namespace hg {

// The ids under which UI elements register and are opened.
struct UIIDs {
  static constexpr char kAIDialogUI[] = "AIDialogUI";
  // The desktop variant below is an id of its own: whole strings are compared, so a shared
  // beginning never makes one stand for the other.
  static constexpr char kAreYouSurePopUp[] = "AreYouSurePopUp";
  static constexpr char kAreYouSurePopUpDesktopUI[] = "AreYouSurePopUpDesktopUI";
  static constexpr char kCharacterPanel[] = "CharacterPanel";
  static constexpr char kCollectablePanel[] = "CollectablePanel";
  static constexpr char kColorPickerPanel[] = "ColorPickerPanel";
  static constexpr char kConversationDialogUI[] = "ConversationDialogUI";
  static constexpr char kCustomizationCanvas[] = "CustomizationCanvas";
  static constexpr char kDailyLoginPopup[] = "DailyLoginPopup";
  // The value ends in Canvas although the constant's name does not; content and logs use the
  // value.
  static constexpr char kDecorationMode[] = "DecorationModeCanvas";
  static constexpr char kDynamicRequestPopup[] = "DynamicRequestPopup";
  // HudAway::PutAway lists this id with kPlayerHUD, kReminderUIController and kNotificationCanvas,
  // so the four step aside in one go.
  static constexpr char kEffectCanvas[] = "EffectCanvas";
  static constexpr char kFadePanel[] = "FadePanel";
  static constexpr char kFloatingTextCanvas[] = "FloatingTextCanvas";
  static constexpr char kGameSettingsCanvas[] = "GameSettingsCanvas";
  static constexpr char kInfoPopupUI[] = "InfoPopupUI";
  static constexpr char kInspectionCanvas[] = "InspectionCanvas";
  // This text is also the name of a UIType enumerator, as is VersionChecker, but the id and the
  // type are separate: CleanScreen goes by type, lookups by id.
  static constexpr char kInternetChecker[] = "InternetChecker";
  static constexpr char kKeyBindingUI[] = "KeyBindingUI";
  static constexpr char kKickOffPopup[] = "KickOffPopup";
  static constexpr char kLoadGameMenu[] = "LoadGameMenu";
  static constexpr char kMagazinePopupUI[] = "MagazinePopupUI";
  static constexpr char kMainMenu[] = "MainMenu";
  static constexpr char kMainMenuCanvas[] = "MainMenuCanvas";
  static constexpr char kMatchScenarioReplay[] = "MatchScenarioReplay";
  static constexpr char kMatchUIController[] = "MatchUIController";
  static constexpr char kMobileSettingsCanvas[] = "MobileSettingsCanvas";
  static constexpr char kMobileTrainingSelectionPanel[] = "MobileTrainingSelectionPanel";
  static constexpr char kNewsFlashCanvas[] = "NewsFlashCanvas";
  static constexpr char kNotificationCanvas[] = "NotificationCanvas";
  // The capitals in PopUP are part of the id; "NoAdsPopup" would not be found.
  static constexpr char kNoAdsPopUP[] = "NoAdsPopUP";
  static constexpr char kOfflineEarningPopUp[] = "OfflineEarningPopUp";
  static constexpr char kPauseCanvas[] = "PauseCanvas";
  static constexpr char kPlayerHUD[] = "PlayerHUD";
  // The underscore counts when ids are compared. Only the search for a likely template file drops
  // it, from both the id and the file name.
  static constexpr char kRadialSelectionController_AIDialog[] = "RadialSelectionController_AIDialog";
  static constexpr char kRadialSelectionController_Celebration[] = "RadialSelectionController_Celebration";
  static constexpr char kRadialSelectionController_InviteNPCAction[] = "RadialSelectionController_InviteNPCAction";
  static constexpr char kRadialSelectionController_NPCAction[] = "RadialSelectionController_NPCAction";
  static constexpr char kRadialSelectionController_RomanceNPCAction[] = "RadialSelectionController_RomanceNPCAction";
  static constexpr char kRadialSelectionController_Simple[] = "RadialSelectionController_Simple";
  static constexpr char kReminderUIController[] = "ReminderUIController";
  static constexpr char kRentAHouseCanvas[] = "RentAHouseCanvas";
  static constexpr char kSeasonEndTeleportPopup[] = "SeasonEndTeleportPopup";
  static constexpr char kShopCanvas[] = "ShopCanvas";
  static constexpr char kSlowMotionTimerCanvas[] = "SlowMotionTimerCanvas";
  static constexpr char kSubscriptionPopUP[] = "SubscriptionPopUP";
  // Here too the value differs from the constant's name: content opens this screen as
  // TimeSkipUIPanel.
  static constexpr char kTimeSkipPanel[] = "TimeSkipUIPanel";
  static constexpr char kTrainingCountdownPanel[] = "TrainingCountdownPanel";
  static constexpr char kTrainingEndPanel[] = "TrainingEndPanel";
  static constexpr char kTrainingFadePanel[] = "TrainingFadePanel";
  static constexpr char kTrainingGamePlayPanel[] = "TrainingGamePlayPanel";
  static constexpr char kTrainingLevelSelectionPanel[] = "TrainingLevelSelectionPanel";
  static constexpr char kTrainingPausePanel[] = "TrainingPausePanel";
  static constexpr char kTrainingStartPanel[] = "TrainingStartPanel";
  static constexpr char kTransferOfferDetailPopup[] = "TransferOfferDetailPopup";
  static constexpr char kTransferPanel[] = "TransferPanel";
  static constexpr char kTransferPopup[] = "TransferPopup";
  static constexpr char kTutorialPopupUI[] = "TutorialPopupUI";
  static constexpr char kUIExample[] = "UIExample";
  static constexpr char kVersionChecker[] = "VersionChecker";
  static constexpr char kWatchToEarnPopUp[] = "WatchToEarnPopUp";
};

}  // namespace hg
