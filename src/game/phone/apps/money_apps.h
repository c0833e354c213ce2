#pragma once

#include <string>

#include "engine/scene/pool.h"
#include "game/economy/finance/money_log.h"
#include "game/phone/shell/phone_app.h"

namespace hg {

class Text;

// A line with a title and an amount, coloured as money coming in or going out.
class MoneyRow final : public Component {
 public:
  static void Describe(Type<MoneyRow>& type);

  // A weekly plan: the title in capitals and the amount without its sign, followed by " $".
  void SetPlanned(const std::string& title, float value);
  // A logged movement, in the colour of its kind.
  void SetLogged(const std::string& title, float amount, TransactionType type);

 private:
  Handle<Text> _titleText;
  Handle<Text> _valueText;
  Color _incomeColor = Color::White();
  Color _expenseColor = Color::White();
};

// The player's weekly plan: what comes in and goes out each week, and what is left.
class AccountingApp final : public BaseApp {
 public:
  static void Describe(Type<AccountingApp>& type);
  void Open() override;
  void Close() override;
  void OnOpened() override {}
  void OnClosed() override {}

 private:
  Handle<MoneyRow> _rowTemplate;
  Handle<GameObject> _incomeParent;
  Handle<GameObject> _expenseParent;
  Handle<Text> _totalIncomeText;
  Handle<Text> _totalExpenseText;
  Handle<Text> _remainingText;
  Pool<MoneyRow> _incomes;
  Pool<MoneyRow> _expenses;
  bool _hasPools = false;
};

// The fifteen latest movements of money, the newest on top, kept current while the tab is shown.
class TransactionContent final : public Component {
 public:
  static void Describe(Type<TransactionContent>& type);
  void Refresh();

 private:
  static std::string RowTitle(const MoneyTransactionLog& log);
  void OnEnable() override;
  void OnDisable() override;

  Handle<GameObject> _list;
  Handle<MoneyRow> _rowTemplate;
  Handle<GameObject> _emptyElement;
  Pool<MoneyRow> _rows;
  bool _hasPool = false;
};

// The balance, over the tabs of the bank.
class BankApp final : public AppWithContentTab {
 public:
  static void Describe(Type<BankApp>& type);
  void OnOpened() override;
  void OnClosed() override;

 private:
  void WriteBalance(float money);

  Handle<Text> _balanceText;
};

}  // namespace hg
