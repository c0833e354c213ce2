/*
 * Fills two phone screens about money: a weekly budget of planned incomes and expenses, and a bank
 * view with the balance and logged movements. Both use the same kind of pooled row, which shows a
 * planned amount without its sign and a logged one with it. The budget is worked out when it opens
 * and then stays as it is, while the balance and the list of movements follow the finance
 * manager's events as long as they are subscribed.
 */
#include "game/phone/apps/money_apps.h"

#include <cmath>

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/text.h"
#include "game/core/helpers/text_format.h"
#include "game/economy/finance/finance.h"

namespace hg {

void MoneyRow::Describe(Type<MoneyRow>& type) {
  using Self = MoneyRow;
  type.Namespace("PhoneSystem").Field("titleText", &Self::_titleText).Field("valueText", &Self::_valueText);
  type.Field("incomeColor", &Self::_incomeColor).Field("expenseColor", &Self::_expenseColor);
}
HG_REGISTER(MoneyRow, Component)

void MoneyRow::SetPlanned(const std::string& title, float value) {
  _titleText->SetText(ToUpper(title));
  // The sign is dropped because the colour and the column tell it: -50 reads "50 $" in the expense
  // colour. Zero counts as income.
  _valueText->SetText(ToText(std::abs(value)) + " $");
  _valueText->SetColor(value < 0 ? _expenseColor : _incomeColor);
}

void MoneyRow::SetLogged(const std::string& title, float amount, TransactionType type) {
  _titleText->SetText(title);
  // With the payer's sign, as the history keeps it: a shop's price reads as it was paid, in the spending colour.
  _valueText->SetText(ToShortCurrency(amount) + "$");
  Color color = Color::White();
  switch (type) {
    case TransactionType::Earn:
      color = _incomeColor;
      break;
    case TransactionType::Spend:
      color = _expenseColor;
      break;
    case TransactionType::Set:
      color = {0, 0, 1, 1};
      break;
    case TransactionType::Transfer:
      color = {1, 0.92156863f, 0.015686275f, 1};
      break;
    // A filter value, as in Refresh below, rather than a kind of movement; it keeps the white set
    // above.
    case TransactionType::All:
      break;
  }
  _valueText->SetColor(color);
}

void AccountingApp::Describe(Type<AccountingApp>& type) {
  using Self = AccountingApp;
  type.Namespace("PhoneSystem").Field("rowTemplate", &Self::_rowTemplate);
  type.Field("incomeParent", &Self::_incomeParent).Field("expenseParent", &Self::_expenseParent);
  type.Field("totalIncomeText", &Self::_totalIncomeText).Field("totalExpenseText", &Self::_totalExpenseText);
  type.Field("remainingText", &Self::_remainingText);
}
HG_REGISTER(AccountingApp, BaseApp)

void AccountingApp::Open() {
  BaseApp::Open();
  // The pools are made on the first opening and reused afterwards.
  if (!_hasPools) {
    _incomes = Pool<MoneyRow>(_rowTemplate, _incomeParent);
    _expenses = Pool<MoneyRow>(_rowTemplate, _expenseParent);
    _hasPools = true;
  }
  // Clears the rows of an earlier opening, so that opening twice without closing does not list the
  // plans double.
  _incomes.ReleaseAll();
  _expenses.ReleaseAll();
  float income = 0;
  float expense = 0;
  for (const std::shared_ptr<PlannedTransaction>& plan : Service<IFinanceManager>()->GetPlannedTransaction()) {
    // One-off plans and those with another rhythm are left out, so the totals stand for one week.
    if (plan->TimeData.RepeatType != TimeRepeatType::Weekly) {
      continue;
    }
    const Handle<MoneyRow> row = plan->Amount < 0 ? _expenses.Get() : _incomes.Get();
    row->Owner().SetAsLastSibling();
    // The description may be a localization term or plain text; text that is no known term is
    // shown as it is.
    row->SetPlanned(Use<Localization>().Find(plan->Description).value_or(plan->Description), plan->Amount);
    (plan->Amount > 0 ? income : expense) += std::abs(plan->Amount);
  }
  _totalIncomeText->SetText("+" + ToText(income) + " $");
  _totalExpenseText->SetText("-" + ToText(expense) + " $");
  // Both sums are kept positive, so the rest is a plain difference: an income of 500 with expenses
  // of 120 and 80 leaves 300. It goes below zero when the expenses are higher.
  _remainingText->SetText(ToText(income - expense) + " $");
}

void AccountingApp::Close() {
  BaseApp::Close();
  // Before the first opening there are no pools to release.
  if (_hasPools) {
    _incomes.ReleaseAll();
    _expenses.ReleaseAll();
  }
}

// A movement that was logged without words, as the store's, is named by its kind rather than left blank.
std::string TransactionContent::RowTitle(const MoneyTransactionLog& log) {
  // Trimmed only for the test, so a description of mere spaces counts as blank while a real one is
  // returned unchanged. The fallback term ends in the topic's enum name, so a new topic needs a
  // translation under that name.
  std::string title = log.GetDescription();
  return Trim(title).empty() ? Translate("UI/Phone/BankApp/Topic/" + EnumName(log.TransactionTopic)) : title;
}

void TransactionContent::Describe(Type<TransactionContent>& type) {
  using Self = TransactionContent;
  type.Namespace("PhoneSystem.MobilaApps.BankApp").Field("list", &Self::_list);
  type.Field("rowTemplate", &Self::_rowTemplate).Field("emptyElement", &Self::_emptyElement);
}
HG_REGISTER(TransactionContent, Component)

void TransactionContent::OnEnable() {
  if (const Handle<IFinanceManager> finance = FindService<IFinanceManager>()) {
    // This list is built from the log, so it waits for the after-log event, while the balance in
    // BankApp follows OnMoneyChanged.
    finance->OnMoneyChangedAfterLog.Subscribe(this, &TransactionContent::Refresh);
    // Filled at once, because changes made while the component was disabled were not heard.
    Refresh();
  }
}

void TransactionContent::OnDisable() {
  if (const Handle<IFinanceManager> finance = FindService<IFinanceManager>()) {
    finance->OnMoneyChangedAfterLog.Unsubscribe(this);
  }
}

void TransactionContent::Refresh() {
  if (!_hasPool) {
    _rows = Pool<MoneyRow>(_rowTemplate, _list);
    _hasPool = true;
  }
  const std::vector<MoneyTransactionLog> logs =
      Service<IFinanceManager>()->GetMoneyTransactionLogs(TransactionTopic::All, 15, 0, TransactionType::All);
  // Rows are released before any are taken, so a refresh reuses them instead of adding to the old
  // list.
  _rows.ReleaseAll();
  _emptyElement->SetActive(logs.empty());
  // Oldest first, each put on top, so that the newest ends there.
  for (const MoneyTransactionLog& log : logs) {
    const Handle<MoneyRow> row = _rows.Get();
    row->Owner().SetAsFirstSibling();
    row->SetLogged(RowTitle(log), log.Amount, log.TransactionType);
  }
}

void BankApp::Describe(Type<BankApp>& type) {
  type.Namespace("PhoneSystem").Field("balanceText", &BankApp::_balanceText);
}
HG_REGISTER(BankApp, AppWithContentTab)

void BankApp::OnOpened() {
  AppWithContentTab::OnOpened();
  const Handle<IFinanceManager> finance = Service<IFinanceManager>();
  finance->OnMoneyChanged.Subscribe(this, [this](float money, float) { WriteBalance(money); });
  // The event tells only of later changes, so the current balance is written here.
  WriteBalance(finance->CurrentMoney());
}

void BankApp::OnClosed() {
  // Looked up leniently, unlike on opening, so closing still works when the finance manager is
  // already gone.
  if (const Handle<IFinanceManager> finance = FindService<IFinanceManager>()) {
    finance->OnMoneyChanged.Unsubscribe(this);
  }
}

void BankApp::WriteBalance(float money) {
  _balanceText->SetText(FormatText(Translate("UI/Phone/BankApp/YourBalance"), NumberExtensions::Format(money, "C0")));
}

}  // namespace hg
