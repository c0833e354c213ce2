// Dialogue trees keep small facts on their speaker: these tasks set and test his variables, which are saved with his
// data. A read of a missing variable stores its default.
#include "engine/graph/tasks.h"
#include "engine/reflect/type.h"
#include "game/dialogue/dialog_user.h"

namespace hg {

enum class BoolSet { False, True, Toggle };
HG_ENUM(BoolSet, False, True, Toggle)

enum class NumberOperation { Set, Add, Subtract, Multiply, Divide };
HG_ENUM(NumberOperation, Set, Add, Subtract, Multiply, Divide)

namespace {

// Every task here that needs a speaker goes through this check, so an agent that is missing or is
// no DialogUser ends in Fail. The dereference below relies on Fail not returning.
DialogUser& Speaker(const Handle<DialogUser>& speaker) {
  if (!speaker) {
    Fail("This task needs a DialogUser as its agent.");
  }
  return *speaker;
}

// Writes one boolean of the speaker. The id is read once, so a toggle reads and writes the same
// variable even if the parameter is bound to something that changes.
class SetUserBool final : public ActionTask {
 public:
  static void Describe(Type<SetUserBool>& type) {
    type.Field("Id", &SetUserBool::_id).Field("SetTo", &SetUserBool::_setTo);
  }

 private:
  void OnExecute() override {
    DialogUser& speaker = Speaker(AgentAs<DialogUser>());
    const std::string id = Get(_id);
    // Only Toggle reads the old value. A missing variable reads as false, so its first toggle
    // stores true and the second stores false. False and True overwrite without reading.
    speaker.SetBool(id, _setTo == BoolSet::Toggle ? !speaker.GetBool(id, false) : _setTo == BoolSet::True);
    End();
  }

  Param<std::string> _id;
  BoolSet _setTo = BoolSet::True;
};
HG_REGISTER(SetUserBool, ActionTask)

class SetUserFloat final : public ActionTask {
 public:
  static void Describe(Type<SetUserFloat>& type) {
    type.Field("Id", &SetUserFloat::_id).Field("Operation", &SetUserFloat::_operation);
    type.Field("Value", &SetUserFloat::_value);
  }

 private:
  void OnExecute() override {
    DialogUser& speaker = Speaker(AgentAs<DialogUser>());
    const std::string id = Get(_id);
    // Read before the switch, so even Set first stores 0 for a missing variable. The other
    // operations then start from 0: Add 5 gives 5, Subtract 5 gives -5 and Multiply 5 gives 0.
    const float current = speaker.GetFloat(id, 0);
    // The operand is on the right of each operation: with 6 stored and a value of 2, Subtract
    // gives 4 and Divide gives 3.
    const float value = Get(_value);
    switch (_operation) {
      case NumberOperation::Set:
        speaker.SetFloat(id, value);
        break;
      case NumberOperation::Add:
        speaker.SetFloat(id, current + value);
        break;
      case NumberOperation::Subtract:
        speaker.SetFloat(id, current - value);
        break;
      case NumberOperation::Multiply:
        speaker.SetFloat(id, current * value);
        break;
      case NumberOperation::Divide:
        speaker.SetFloat(id, current / value);
        break;
    }
    // The whole change happens within this call, so the task ends here for each operation.
    End();
  }

  Param<std::string> _id;
  NumberOperation _operation = NumberOperation::Set;
  Param<float> _value;
};
HG_REGISTER(SetUserFloat, ActionTask)

// A division by zero is logged and leaves the variable as it was.
class SetUserInt final : public ActionTask {
 public:
  static void Describe(Type<SetUserInt>& type) {
    type.Field("Id", &SetUserInt::_id).Field("Operation", &SetUserInt::_operation).Field("Value", &SetUserInt::_value);
  }

 private:
  void OnExecute() override {
    DialogUser& speaker = Speaker(AgentAs<DialogUser>());
    const std::string id = Get(_id);
    // As in SetUserFloat, a missing variable is stored as 0 before the operation is chosen, so the
    // error below can name a current value in every case.
    const int current = speaker.GetInt(id, 0);
    const int value = Get(_value);
    switch (_operation) {
      case NumberOperation::Set:
        speaker.SetInt(id, value);
        break;
      case NumberOperation::Add:
        speaker.SetInt(id, current + value);
        break;
      case NumberOperation::Subtract:
        speaker.SetInt(id, current - value);
        break;
      case NumberOperation::Multiply:
        speaker.SetInt(id, current * value);
        break;
      case NumberOperation::Divide:
        // Integer division by zero is undefined in C++, so it must be caught before the division.
        // The task still reaches End, so the dialogue is not held up by the bad value.
        if (value == 0) {
          LogError("SetUserInt: {} cannot be divided by zero; it stays {}.", id, current);
        } else {
          // The quotient is cut towards zero: 7 / 2 stores 3 and -7 / 2 stores -3. Use
          // SetUserFloat where the fraction matters.
          speaker.SetInt(id, current / value);
        }
        break;
    }
    End();
  }

  Param<std::string> _id;
  NumberOperation _operation = NumberOperation::Set;
  Param<int> _value;
};
HG_REGISTER(SetUserInt, ActionTask)

class SetUserString final : public ActionTask {
 public:
  static void Describe(Type<SetUserString>& type) {
    type.Field("Id", &SetUserString::_id).Field("Value", &SetUserString::_value);
  }

 private:
  void OnExecute() override {
    // The new text replaces the old without a read, so no default is stored on the way.
    Speaker(AgentAs<DialogUser>()).SetString(Get(_id), Get(_value));
    End();
  }

  Param<std::string> _id;
  Param<std::string> _value;
};
HG_REGISTER(SetUserString, ActionTask)

class CheckUserBool final : public ConditionTask {
 public:
  static void Describe(Type<CheckUserBool>& type) {
    type.Field("Id", &CheckUserBool::_id).Field("Value", &CheckUserBool::_value);
  }

 private:
  // A missing variable counts as false: the check fails with the default Value of true and passes
  // with Value set to false. The check also writes, since that read stores the false.
  bool OnCheck() override { return Speaker(AgentAs<DialogUser>()).GetBool(Get(_id), false) == Get(_value); }

  Param<std::string> _id;
  Param<bool> _value{true};
};
HG_REGISTER(CheckUserBool, ConditionTask)

// Compared as floats: 2.9 is greater than 2.1.
class CheckUserFloat final : public ConditionTask {
 public:
  static void Describe(Type<CheckUserFloat>& type) {
    type.Field("Id", &CheckUserFloat::_id).Field("checkType", &CheckUserFloat::_checkType);
    type.Field("value", &CheckUserFloat::_value);
  }

 private:
  bool OnCheck() override {
    // The variable is the left operand and Value the right one, so swapping them would turn the
    // ordering modes round. A missing variable is compared as 0.
    return Compare(Speaker(AgentAs<DialogUser>()).GetFloat(Get(_id), 0), _checkType, Get(_value));
  }

  Param<std::string> _id;
  CompareMode _checkType = CompareMode::Equals;
  Param<float> _value;
};
HG_REGISTER(CheckUserFloat, ConditionTask)

class CheckUserInt final : public ConditionTask {
 public:
  static void Describe(Type<CheckUserInt>& type) {
    type.Field("Id", &CheckUserInt::_id)
        .Field("checkType", &CheckUserInt::_checkType)
        .Field("value", &CheckUserInt::_value);
  }

 private:
  bool OnCheck() override {
    // Both sides are whole numbers here. A missing variable is compared, and stored, as 0, so an
    // Equals check against 0 passes for a variable that was not set before.
    return Compare(Speaker(AgentAs<DialogUser>()).GetInt(Get(_id), 0), _checkType, Get(_value));
  }

  Param<std::string> _id;
  CompareMode _checkType = CompareMode::Equals;
  Param<int> _value;
};
HG_REGISTER(CheckUserInt, ConditionTask)

class CheckUserString final : public ConditionTask {
 public:
  static void Describe(Type<CheckUserString>& type) {
    type.Field("Id", &CheckUserString::_id).Field("Value", &CheckUserString::_value);
  }

 private:
  // The texts must match exactly, case included: "Yes" does not equal "yes".
  bool OnCheck() override { return Speaker(AgentAs<DialogUser>()).GetString(Get(_id), "") == Get(_value); }

  Param<std::string> _id;
  Param<std::string> _value;
};
HG_REGISTER(CheckUserString, ConditionTask)

class DebugTask final : public ActionTask {
 public:
  static void Describe(Type<DebugTask>& type) { type.Field("Message", &DebugTask::_message).Shorthand(); }

 private:
  void OnExecute() override {
    // The message is passed as an argument and not as the format, so braces in it are printed as
    // they stand. This task needs no speaker.
    LogInfo("{}", Get(_message));
    End();
  }

  Param<std::string> _message;
};
HG_REGISTER(DebugTask, ActionTask)

}  // namespace
}  // namespace hg
