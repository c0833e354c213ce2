/*
 * Keeps small named values in containers and the containers in one record of the career. The
 * manager finds or makes a container by name through PlaceOf, and the container makes each of its
 * maps on first use through Used. Getters may store their default, so a read can change what is
 * saved. The manager works only after InitializeOnGameStartAsync has fetched the record. Limits
 * given to BoundSavedValues are checked when a container is read from a save, not when a value is
 * set.
 */
#include "game/core/data/data_container.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"
#include "game/core/signals.h"

namespace hg {
namespace {

template <class T>
OrderedMap<std::string, T>& Used(DataContainer::Values<T>& values) {
  return values ? *values : values.emplace();
}

// Gives back a copy of what the map holds after the TryAdd, so a value already there wins over the
// default. The map surely exists by the second line, because Used has just made it.
template <class T>
T ReadOrStore(DataContainer::Values<T>& values, const std::string& id, T defaultValue) {
  Used(values).TryAdd(id, std::move(defaultValue));
  return values->at(id);
}

// The list's place for that name, holding a new empty container when there was none.
template <class Container>
std::shared_ptr<Container>& PlaceOf(std::vector<std::shared_ptr<Container>>& list, const std::string& name) {
  // Each entry is dereferenced, so the lists must hold no null pointers; the record's AfterRead
  // removes those that a save brings in.
  const auto found = std::ranges::find_if(list, [&name](const auto& held) { return held->containerName == name; });
  if (found != list.end()) {
    return *found;
  }
  // The reference returned points into the vector, so it must be used before the list grows or
  // shrinks again.
  list.push_back(std::make_shared<Container>());
  list.back()->containerName = name;
  return list.back();
}

// Both ends belong to the allowed range.
struct SavedValueBounds {
  std::string keyPrefix;
  double least = 0;
  double most = 0;
};

// A static inside the function is built at the first call, so bounds can be added from another
// file's static initialisation without depending on its order.
std::vector<SavedValueBounds>& AllSavedValueBounds() {
  static std::vector<SavedValueBounds> bounds;
  return bounds;
}

// Tests every number against every bound whose prefix its key begins with, and fails at the first
// one outside. An absent map has nothing to test.
template <class T>
void CheckBounds(const DataContainer& container, const DataContainer::Values<T>& values) {
  if (!values) {
    return;
  }
  for (const auto& [key, value] : *values) {
    for (const SavedValueBounds& bounds : AllSavedValueBounds()) {
      // As a double, an int keeps its exact value and shares one comparison with floats.
      const auto number = static_cast<double>(value);
      // Written as "not inside" rather than "below or above" so that NaN, for which both
      // comparisons are false, is refused too. With bounds 0..10, 10 passes and 11 fails.
      if (key.starts_with(bounds.keyPrefix) && !(number >= bounds.least && number <= bounds.most)) {
        // The precision cuts the key and the name to 60 characters, so a damaged save cannot flood
        // the message.
        Fail("{:.60} of the container \"{:.60}\" is {}, which lies outside {}..{}.", key, container.containerName,
             value, bounds.least, bounds.most);
      }
    }
  }
}

}  // namespace

// Bounds add up and none replaces another: 0..10 and 5..20 for the same prefix leave 5..10. An
// empty prefix matches every key. Containers read before the call are not checked again.
void BoundSavedValues(std::string keyPrefix, double least, double most) {
  AllSavedValueBounds().push_back({.keyPrefix = std::move(keyPrefix), .least = least, .most = most});
}

void DataContainer::Describe(Type<DataContainer>& type) {
  type.Namespace("util.DataContainerSystem")
      .Field("containerName", &DataContainer::containerName)
      .Field("boolDatas", &DataContainer::boolDatas)
      .Field("intDatas", &DataContainer::intDatas)
      .Field("floatDatas", &DataContainer::floatDatas)
      .Field("stringDatas", &DataContainer::stringDatas)
      .Field("dateTimeDatas", &DataContainer::dateTimeDatas)
      .Field("containerDatas", &DataContainer::containerDatas);
  // Only the int and float maps are checked; the bounds do not apply to the other kinds.
  type.AfterRead([](const DataContainer& container) {
    CheckBounds(container, container.intDatas);
    CheckBounds(container, container.floatDatas);
  });
}
HG_REGISTER(DataContainer)
HG_REGISTER(CustomDataContainer, DataContainer)

void DataContainer::AddUpdateBoolData(const std::string& id, bool data) {
  Used(boolDatas)[id] = data;
}
void DataContainer::AddUpdateIntData(const std::string& id, int data) {
  Used(intDatas)[id] = data;
}
void DataContainer::AddUpdateFloatlData(const std::string& id, float data) {
  Used(floatDatas)[id] = data;
}
void DataContainer::AddUpdateStringData(const std::string& id, std::string data) {
  Used(stringDatas)[id] = std::move(data);
}
void DataContainer::AddUpdateDateTimeData(const std::string& id, DateTime data) {
  Used(dateTimeDatas)[id] = data;
}

// The container must not be null, since its name is set before it is stored. The caller's own
// object is renamed, not a copy, and whatever was under that id is replaced.
void DataContainer::AddUpdateContainerData(const std::string& id, std::shared_ptr<DataContainer> data) {
  data->containerName = id;
  Used(containerDatas)[id] = std::move(data);
}

bool DataContainer::GetBoolData(const std::string& id, bool defaultValue) {
  return ReadOrStore(boolDatas, id, defaultValue);
}

int DataContainer::GetIntData(const std::string& id, int defaultValue) {
  return ReadOrStore(intDatas, id, defaultValue);
}

float DataContainer::GetFloatData(const std::string& id, float defaultValue) {
  return ReadOrStore(floatDatas, id, defaultValue);
}

std::string DataContainer::GetStringData(const std::string& id, std::string defaultValue) {
  return ReadOrStore(stringDatas, id, std::move(defaultValue));
}

DateTime DataContainer::GetDateTimeData(const std::string& id, DateTime defaultValue) {
  return ReadOrStore(dateTimeDatas, id, defaultValue);
}

std::shared_ptr<DataContainer> DataContainer::GetContainerData(const std::string& id,
                                                               std::shared_ptr<DataContainer> defaultValue) {
  // Indexing leaves a null entry when the id is missing, so a missing container and one stored as
  // null are both filled below. The default, if given, is stored itself and takes the id as its
  // name; a null default gives a new empty container.
  if (!Used(containerDatas)[id]) {
    AddUpdateContainerData(id, defaultValue ? std::move(defaultValue) : std::make_shared<DataContainer>());
  }
  return containerDatas->at(id);
}

void DataContainerManagerData::Describe(Type<DataContainerManagerData>& type) {
  type.Namespace("util.DataContainerSystem")
      .Field("containers", &DataContainerManagerData::containers)
      .Field("customContainers", &DataContainerManagerData::customContainers)
      .AfterRead([](DataContainerManagerData& data) {
        // PlaceOf and TakeCustomContainer read the name of each entry without testing the pointer,
        // so nulls must go before the lists are searched.
        std::erase(data.containers, nullptr);
        std::erase(data.customContainers, nullptr);
      });
}
HG_REGISTER(DataContainerManagerData, BaseAbstractData)

DataContainer& IDataContainerManager::Touch(const std::string& container) {
  // The lookup makes the container when it is missing. Putting the same pointer back in its place
  // changes nothing in the list, but in DataContainerManager it brings the call to UpdateSelf.
  const std::shared_ptr<DataContainer> found = GetContainer(container);
  AddUpdateContainer(found);
  return *found;
}

void IDataContainerManager::SetData(const std::string& container, const std::string& id, bool value) {
  Touch(container).AddUpdateBoolData(id, value);
}

void IDataContainerManager::SetData(const std::string& container, const std::string& id, int value) {
  Touch(container).AddUpdateIntData(id, value);
}

void IDataContainerManager::SetData(const std::string& container, const std::string& id, float value) {
  Touch(container).AddUpdateFloatlData(id, value);
}

void IDataContainerManager::SetData(const std::string& container, const std::string& id, std::string value) {
  Touch(container).AddUpdateStringData(id, std::move(value));
}

// Without this overload a string literal would pick the bool one, because a pointer converts to
// bool by a built-in conversion, which C++ prefers to building a std::string.
void IDataContainerManager::SetData(const std::string& container, const std::string& id, const char* value) {
  SetData(container, id, std::string(value));
}

void IDataContainerManager::SetData(const std::string& container, const std::string& id, DateTime value) {
  Touch(container).AddUpdateDateTimeData(id, value);
}

void IDataContainerManager::SetData(const std::string& container, const std::string& subContainer,
                                    std::shared_ptr<DataContainer> data) {
  Touch(container).AddUpdateContainerData(subContainer, std::move(data));
}

bool IDataContainerManager::GetBoolData(const std::string& container, const std::string& id, bool defaultValue) {
  return GetContainer(container)->GetBoolData(id, defaultValue);
}

// Goes through Touch although it reads, because a missing id stores its default in the record.
int IDataContainerManager::GetIntData(const std::string& container, const std::string& id, int defaultValue) {
  return Touch(container).GetIntData(id, defaultValue);
}

float IDataContainerManager::GetFloatData(const std::string& container, const std::string& id, float defaultValue) {
  return Touch(container).GetFloatData(id, defaultValue);
}

std::string IDataContainerManager::GetStringData(const std::string& container, const std::string& id,
                                                 std::string defaultValue) {
  return Touch(container).GetStringData(id, std::move(defaultValue));
}

DateTime IDataContainerManager::GetDateTimeData(const std::string& container, const std::string& id,
                                                DateTime defaultValue) {
  return Touch(container).GetDateTimeData(id, defaultValue);
}

std::shared_ptr<DataContainer> IDataContainerManager::GetContainerData(const std::string& container,
                                                                       const std::string& subContainer,
                                                                       std::shared_ptr<DataContainer> defaultValue) {
  return Touch(container).GetContainerData(subContainer, std::move(defaultValue));
}

Task<> DataContainerManager::InitializeOnGameStartAsync() {
  // The record must be in place before the signal, so that whoever hears it can already use the
  // containers.
  _data = Service<IDataManager>()->GetOrCreateData<DataContainerManagerData>();
  Signals().Raise(OnDataContainerInitialized{});
  return {};
}

std::shared_ptr<DataContainer> DataContainerManager::GetContainer(const std::string& container) {
  return PlaceOf(Data().containers, container);
}

std::shared_ptr<CustomDataContainer> DataContainerManager::GetCustomContainer(const std::string& container) {
  return PlaceOf(Data().customContainers, container);
}

void DataContainerManager::AddUpdateContainer(std::shared_ptr<DataContainer> container) {
  // For a new name PlaceOf first appends an empty container, which this assignment replaces at
  // once. The argument must not be null, as its name is what finds the place.
  PlaceOf(Data().containers, container->containerName) = container;
  Data().UpdateSelf();
}

void DataContainerManager::AddUpdateCustomContainer(std::shared_ptr<CustomDataContainer> container) {
  PlaceOf(Data().customContainers, container->containerName) = container;
  Data().UpdateSelf();
}

// Searches the list itself instead of calling PlaceOf, which would create the container that is
// asked for. UpdateSelf is called only when something was taken.
std::shared_ptr<CustomDataContainer> DataContainerManager::TakeCustomContainer(const std::string& container) {
  std::vector<std::shared_ptr<CustomDataContainer>>& list = Data().customContainers;
  const auto found =
      std::ranges::find_if(list, [&container](const auto& held) { return held->containerName == container; });
  if (found == list.end()) {
    return nullptr;
  }
  // This copy of the pointer keeps the container alive once its entry is erased.
  std::shared_ptr<CustomDataContainer> taken = *found;
  list.erase(found);
  Data().UpdateSelf();
  return taken;
}

// Every use of the lists comes through here, so a call made before the record is fetched fails
// with a message instead of following a null pointer.
DataContainerManagerData& DataContainerManager::Data() const {
  if (!_data) {
    Fail("Data containers need a loaded career.");
  }
  return *_data;
}

}  // namespace hg
