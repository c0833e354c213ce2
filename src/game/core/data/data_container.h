#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/data/records.h"
#include "game/core/services.h"

namespace hg {

// A named bag of small saved values. A read that finds nothing stores its default and returns it.
class DataContainer : public Object {
 public:
  static void Describe(Type<DataContainer>& type);

  void AddUpdateBoolData(const std::string& id, bool data);
  void AddUpdateIntData(const std::string& id, int data);
  void AddUpdateFloatlData(const std::string& id, float data);
  void AddUpdateStringData(const std::string& id, std::string data);
  void AddUpdateDateTimeData(const std::string& id, DateTime data);
  // A nested container takes its id as its name.
  void AddUpdateContainerData(const std::string& id, std::shared_ptr<DataContainer> data);

  bool GetBoolData(const std::string& id, bool defaultValue);
  int GetIntData(const std::string& id, int defaultValue);
  float GetFloatData(const std::string& id, float defaultValue);
  std::string GetStringData(const std::string& id, std::string defaultValue);
  DateTime GetDateTimeData(const std::string& id, DateTime defaultValue);
  std::shared_ptr<DataContainer> GetContainerData(const std::string& id, std::shared_ptr<DataContainer> defaultValue);

  // Absent, also from the save, until first used.
  template <class T>
  using Values = std::optional<OrderedMap<std::string, T>>;

  std::string containerName;
  Values<bool> boolDatas;
  Values<int> intDatas;
  Values<float> floatDatas;
  Values<std::string> stringDatas;
  Values<DateTime> dateTimeDatas;
  Values<std::shared_ptr<DataContainer>> containerDatas;
};

// A saved number of any container, under a key that begins with the prefix, must lie within the bounds, or the
// container's read fails naming it. For the small values that a scene keeps, which no load of a career reaches
// otherwise; call it as the program starts.
void BoundSavedValues(std::string keyPrefix, double least, double most);

// The base of containers that add fields of their own:  HG_REGISTER(TransferDataContainer, CustomDataContainer)
// Those stand in every save as they are; a new record is a BaseAbstractData of its own.
class CustomDataContainer : public DataContainer {};

class DataContainerManagerData final : public BaseAbstractData {
 public:
  static void Describe(Type<DataContainerManagerData>& type);
  std::string RootID() const override { return RootIDs::kInGameGeneralData; }

  std::vector<std::shared_ptr<DataContainer>> containers;
  std::vector<std::shared_ptr<CustomDataContainer>> customContainers;
};

// The containers of the loaded career. Whatever is asked for and missing is created.
class IDataContainerManager : public IManager {
 public:
  virtual std::shared_ptr<DataContainer> GetContainer(const std::string& container) = 0;
  virtual std::shared_ptr<CustomDataContainer> GetCustomContainer(const std::string& container) = 0;
  // Both replace the container of the same name, or append.
  virtual void AddUpdateContainer(std::shared_ptr<DataContainer> container) = 0;
  virtual void AddUpdateCustomContainer(std::shared_ptr<CustomDataContainer> container) = 0;
  // Takes the custom container of that name out of the career, as a record that has moved to a class of its own reads
  // what older saves kept there. Null, and nothing created, when the career has none.
  virtual std::shared_ptr<CustomDataContainer> TakeCustomContainer(const std::string& container) = 0;

  // The custom container as its owner's class, made anew when the career has none of that class yet.
  template <class T>
  std::shared_ptr<T> GetCustomContainer(const std::string& container) {
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(GetCustomContainer(container));
    if (!typed) {
      typed = std::make_shared<T>();
      typed->containerName = container;
      AddUpdateCustomContainer(typed);
    }
    return typed;
  }

  void SetData(const std::string& container, const std::string& id, bool value);
  void SetData(const std::string& container, const std::string& id, int value);
  void SetData(const std::string& container, const std::string& id, float value);
  void SetData(const std::string& container, const std::string& id, std::string value);
  void SetData(const std::string& container, const std::string& id, const char* value);
  void SetData(const std::string& container, const std::string& id, DateTime value);
  void SetData(const std::string& container, const std::string& subContainer, std::shared_ptr<DataContainer> data);

  bool GetBoolData(const std::string& container, const std::string& id, bool defaultValue);
  int GetIntData(const std::string& container, const std::string& id, int defaultValue);
  float GetFloatData(const std::string& container, const std::string& id, float defaultValue);
  std::string GetStringData(const std::string& container, const std::string& id, std::string defaultValue);
  DateTime GetDateTimeData(const std::string& container, const std::string& id, DateTime defaultValue);
  std::shared_ptr<DataContainer> GetContainerData(const std::string& container, const std::string& subContainer,
                                                  std::shared_ptr<DataContainer> defaultValue);

 private:
  // The container, with the career's record marked as updated.
  DataContainer& Touch(const std::string& container);
};

class DataContainerManager final : public Object, public IDataContainerManager, public IInGameManager {
 public:
  using IDataContainerManager::GetCustomContainer;

  Task<> InitializeOnGameStartAsync() override;

  std::shared_ptr<DataContainer> GetContainer(const std::string& container) override;
  std::shared_ptr<CustomDataContainer> GetCustomContainer(const std::string& container) override;
  void AddUpdateContainer(std::shared_ptr<DataContainer> container) override;
  void AddUpdateCustomContainer(std::shared_ptr<CustomDataContainer> container) override;
  std::shared_ptr<CustomDataContainer> TakeCustomContainer(const std::string& container) override;

 private:
  DataContainerManagerData& Data() const;

  std::shared_ptr<DataContainerManagerData> _data;
};

}  // namespace hg
