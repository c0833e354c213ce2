#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/reflect/enum.h"
#include "game/core/data/data_container.h"
#include "game/core/helpers/rewards.h"
#include "game/core/time/game_clock.h"
#include "game/core/time/time_utilities.h"
#include "game/football/records/nations.h"

namespace hg {

class Graph;
class Sprite;

enum class TopicType {
  General = 1,
  MatchWin = 2,
  MatchLose = 4,
  Vomit = 8,
  ThrowBall = 16,
  Paparazzi = 32,
  WetOneself = 64,
  KickedOut = 128
};
HG_ENUM(TopicType, General, MatchWin, MatchLose, Vomit, ThrowBall, Paparazzi, WetOneself, KickedOut)

enum class TopicAnswerState { Answered, NotAnswered };
HG_ENUM(TopicAnswerState, Answered, NotAnswered)

enum class TopicAnswerType { Notr, Positive, Negative };
HG_ENUM(TopicAnswerType, Notr, Positive, Negative)

using RewardContainer = std::vector<std::shared_ptr<IReward>>;

// A span of game time in a unit: "3 Day".
struct GameSpan {
  static void Describe(Type<GameSpan>& type);
  DateTime After(DateTime time) const { return AddTime(time, amount, unit); }

  TimeChangeTypes unit = TimeChangeTypes::Hour;
  float amount = 1;
};

// The posts of strangers in one tone: terms numbered from 1.
struct TopicAnswerData {
  static void Describe(Type<TopicAnswerData>& type);
  TopicAnswerType answerType = TopicAnswerType::Notr;
  std::string answerTypeKey;
  int maxAnswerCount = 1;
};

// Something the player may post, and what posting it earns him.
struct PlayerAnswerData {
  static void Describe(Type<PlayerAnswerData>& type);
  std::string answerKey;
  RewardContainer rewards;
  std::string PlayerAnswerLocalizationKey;  // The whole term, filled when offered.
};

struct TopicPlayerAnswerData {
  static void Describe(Type<TopicPlayerAnswerData>& type);
  TopicAnswerType answerType = TopicAnswerType::Notr;
  std::string answerTypeKey;
  std::vector<PlayerAnswerData> answers;
};

// What the town talks about: a topic of posts, and the player's answers to it.
struct SocialMediaTopicData {
  static void Describe(Type<SocialMediaTopicData>& type);
  bool IsPermanent() const { return lifeTime.amount <= -1; }

  TopicType topicType = TopicType::General;
  std::string topicKey;
  std::shared_ptr<Graph> fsm;
  GameSpan lifeTime{TimeChangeTypes::Day, -1};
  std::vector<TopicPlayerAnswerData> playerAnswers;
  std::vector<TopicAnswerData> mediaPosts;
  GameSpan noAnsweredLifeTime{TimeChangeTypes::Day, 1};
};

// Followers won per fame point, by charisma.
struct FameMultiplierByCharisma {
  static void Describe(Type<FameMultiplierByCharisma>& type);
  Vec2 charismaRange{0};  // Both ends included.
  std::vector<float> fameMultipliers;
};

struct FollowerData {
  static void Describe(Type<FollowerData>& type);
  GameSpan updateFrequency;
  GameSpan lastPostWindow;  // How long after his last post followers still come.
  std::vector<FameMultiplierByCharisma> bands;
};

// The feed's settings, its avatars and the nicknames of each country's users.
class SocialMediaTopics final : public Asset {
 public:
  static void Describe(Type<SocialMediaTopics>& type);

  GameSpan postsUpdateFrequency;
  int maxPostCount = 10;
  int maxSendPostCountInADay = 2;
  std::shared_ptr<Sprite> playerImage;
  std::vector<std::shared_ptr<Sprite>> profileImages;
  Vec2 minMaxPostLikeCount{10, 50};
  FollowerData followerData;
  std::map<CountryCode, std::vector<std::string>> nicknames;
  std::vector<SocialMediaTopicData> topics;
};

struct TopicSaveData {
  static void Describe(Type<TopicSaveData>& type);
  TopicType Topic = TopicType::General;
  DateTime TopicEndTime;
  TopicAnswerState AnswerState = TopicAnswerState::NotAnswered;
  TopicAnswerType AnswerType = TopicAnswerType::Notr;
  bool IsInfiniteTopic = false;
  bool IsTopicEnded = false;
  DateTime TopicNoAnsweredEndTime;
};

struct PlayerPostSaveData {
  static void Describe(Type<PlayerPostSaveData>& type);
  std::string PostText;
  DateTime PostTime;
  int LikesCount = 0;
};

class SocialMediaDataContainer final : public CustomDataContainer {
 public:
  static void Describe(Type<SocialMediaDataContainer>& type);

  std::map<TopicType, TopicSaveData> TopicSaveDataDictionary;
  std::vector<PlayerPostSaveData> PlayerPostSaveDatas;  // Oldest first.
  DateTime LastPostUpdateTime;
  DateTime LastFollowerUpdateTime;
  int FollowerCount = 0;
  DateTime LastPostSendTime;
  int PostCount = 0;
  bool IsStarted = false;
};

// A post of the feed; its text is a term.
struct MediaPost {
  std::string PostTextLocalizationKey;
  std::string UserName;
  std::shared_ptr<Sprite> UserImage;
  DateTime PostTime;
  int LikesCount = 0;
};

// The town's talk about the player: a feed of posts by made-up fans, his own posts, a few a day, and his followers.
class ISocialMediaManager : public IManager {
 public:
  static constexpr const char* kKey = "System/SocialMedia";

  virtual int ActiveFollowerCount() const = 0;
  virtual void LocalInitialize() = 0;
  virtual void AddTopic(TopicType topic) = 0;
  virtual void RemoveTopic(TopicType topic) = 0;
  // Newest first.
  virtual std::vector<MediaPost> GetMediaPosts() const = 0;
  virtual std::vector<TopicType> GetActiveTopicTypes(bool isInLifeTime) const = 0;
  virtual std::string GetTopicName(TopicType topic) const = 0;
  virtual std::vector<PlayerAnswerData> GetRandomPlayerAnswerPost(TopicType topic) const = 0;
  virtual RewardContainer CreatePlayerPost(const PlayerAnswerData& answer) = 0;
  virtual const std::vector<PlayerPostSaveData>& GetPlayerPosts() const = 0;
  virtual std::shared_ptr<Sprite> GetPlayerImage() const = 0;
  virtual bool CanSendPost() = 0;
  virtual std::string GetCanNotPostText() const = 0;

  Event<> OnNewPostAdded;
  Event<> OnLanguageChanged;
};

class SocialMediaManager final : public Object,
                                 public ISocialMediaManager,
                                 public IInGameManager,
                                 public ITimeSubscriber {
 public:
  void Initialize() override;
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;
  void UpdateTime(DateTime time) override { Check(time); }

  int ActiveFollowerCount() const override { return _container ? _container->FollowerCount : 0; }
  void LocalInitialize() override;
  void AddTopic(TopicType topic) override;
  void RemoveTopic(TopicType topic) override;
  std::vector<MediaPost> GetMediaPosts() const override;
  std::vector<TopicType> GetActiveTopicTypes(bool isInLifeTime) const override;
  std::string GetTopicName(TopicType topic) const override;
  std::vector<PlayerAnswerData> GetRandomPlayerAnswerPost(TopicType topic) const override;
  RewardContainer CreatePlayerPost(const PlayerAnswerData& answer) override;
  const std::vector<PlayerPostSaveData>& GetPlayerPosts() const override;
  std::shared_ptr<Sprite> GetPlayerImage() const override;
  bool CanSendPost() override;
  std::string GetCanNotPostText() const override;

 private:
  const SocialMediaTopicData* Topic(TopicType topic) const;
  void Check(DateTime now);
  void CreateMediaPost();
  std::vector<std::string> FreeTexts(const SocialMediaTopicData& topic, const TopicAnswerData& tone,
                                     bool anyText) const;
  void InitializeMediaPost();
  void UpdateFollowers(DateTime now);
  int DrawLikes() const;
  void Store();
  void OnLanguage();

  std::shared_ptr<SocialMediaTopics> _config;
  std::shared_ptr<SocialMediaDataContainer> _container;
  std::vector<MediaPost> _feed;  // Oldest first.
  std::vector<std::string> _nicknames;
  DateTime _nextPostTime;
  std::optional<size_t> _band;
  // The feed draws much and often, so it has chance of its own: how much it draws changes nothing else's luck.
  mutable std::optional<Random> _random;
  bool _isInitialized = false;
  bool _isListening = false;
};

}  // namespace hg
