#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/character_panel/transfer/negotiation.h"

// One contract, the player's own or an offered one, in four panels.
namespace hg {

class Button;
class Image;
class Text;

// Who the contract is with: the player.
class ProfilePanel final : public Component {
 public:
  static void Describe(Type<ProfilePanel>& type);

  void Open();

 private:
  Handle<Text> _playerNameText;
  Handle<Text> _playerAgeText;
  Handle<Image> _playerNationImage;
};

class OfferDetailContractClauseRow final : public Component {
 public:
  static void Describe(Type<OfferDetailContractClauseRow>& type);

  void SetData(std::string clauseValue, std::shared_ptr<Sprite> clauseIcon = nullptr);

 private:
  Handle<Text> _clauseValueText;
  Handle<Image> _clauseIconImage;
};

// The terms that cannot be negotiated.
class ClausePanel final : public Component {
 public:
  static void Describe(Type<ClausePanel>& type);

  void Open(const LeagueData& league, const TeamData& team, FootballerPosition position, int length);

 private:
  LogoCallback ShowWithLogo(Handle<OfferDetailContractClauseRow> row, std::string name);

  Handle<OfferDetailContractClauseRow> _contractLeagueRow;
  Handle<OfferDetailContractClauseRow> _contractTeamRow;
  Handle<OfferDetailContractClauseRow> _contractPositionRow;
  Handle<OfferDetailContractClauseRow> _contractLengthRow;
  // Ends with the next contract, so that a late logo cannot land on it.
  Scope _shownContract;
};

// A sum of money, with a button to ask for more.
class CostPanelRow final : public Component {
 public:
  static void Describe(Type<CostPanelRow>& type);

  // Without `negotiation` there is no button.
  void SetData(std::string clauseName, float value, const OfferDetailArgs* negotiation);

 private:
  void OnCreate() override;
  bool CanNegotiate() const { return _canNegotiate && _canNegotiate(_clauseName); }
  void OnButtonClicked();
  void OnRequestMade(const TransferNegotiationSignal& signal);

  Handle<Text> _costValueText;
  Handle<Button> _costButton;
  std::string _clauseName;
  std::function<bool(const std::string&)> _canNegotiate;
  std::function<float(const std::string&)> _negotiate;
};

class CostPanel final : public Component {
 public:
  static void Describe(Type<CostPanel>& type);

  void Open(float salary, float goalBonus, float signOnBonus, const OfferDetailArgs* negotiation);

 private:
  Handle<CostPanelRow> _salaryRow;
  Handle<CostPanelRow> _bonusRow;
  Handle<CostPanelRow> _signOnBonusRow;
};

class RequestDot final : public Component {
 public:
  static void Describe(Type<RequestDot>& type);

  void Use() { ShowState(/*isUsed=*/true, /*isLocked=*/false); }
  void Unlock() { ShowState(/*isUsed=*/false, /*isLocked=*/false); }
  void Lock() { ShowState(/*isUsed=*/false, /*isLocked=*/true); }

 private:
  void ShowState(bool isUsed, bool isLocked);

  Handle<Image> _dotImage;
  Handle<Image> _lockImage;
};

// One dot for each request: made, still open, or beyond what this club allows.
class RequestPanel final : public Component {
 public:
  static void Describe(Type<RequestPanel>& type);

  void Open(int availableRequestCount, int usedRequestCount);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Use() { Open(_availableRequestCount, std::min(_usedRequestCount + 1, _availableRequestCount)); }

  std::vector<Handle<RequestDot>> _requestDots;
  int _availableRequestCount = 0;
  int _usedRequestCount = 0;
};

// Accept and reject buttons for a contract view. The offer popup has its own, so no screen holds one at present.
class ButtonPanel final : public Component {
 public:
  static void Describe(Type<ButtonPanel>& type);

  void Open() { Owner().SetActive(true); }
  void Close() { Owner().SetActive(false); }

  Event<> onAccept;
  Event<> onReject;

 private:
  void OnCreate() override;

  Handle<Button> _acceptButton;
  Handle<Button> _rejectButton;
};

class OfferDetailContractView final : public Component {
 public:
  static void Describe(Type<OfferDetailContractView>& type);

  void OpenOffer(const OfferDetailArgs& args);
  void OpenCurrentContract();

 private:
  Handle<ProfilePanel> _profilePanel;
  Handle<ClausePanel> _clausePanel;
  Handle<CostPanel> _costPanel;
  Handle<RequestPanel> _requestPanel;
};

}  // namespace hg
