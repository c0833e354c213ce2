/*
 * Keeps the town's talk: which topics are live, the feed of strangers' and the player's posts, and
 * the player's followers. Initialize loads the settings, InitializeOnGameStartAsync fetches the
 * saved container, and LocalInitialize picks the nicknames, fills the feed and starts listening to
 * the clock; they have to run in that order. Check then moves everything on for a given time: it
 * ends topics, adds a stranger's post and updates followers. Topics, the player's posts and the
 * counts live in the container and are stored after a change, while the feed is held in memory and
 * built again.
 */
#include "game/phone/social/social_media.h"

#include "engine/assets/assets.h"
#include "engine/base/context.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/graph/tasks.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "game/core/runtime/fsm_runner.h"
#include "game/football/football_system.h"
#include "game/football/records/league.h"
#include "game/football/records/tables.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"

namespace hg {
namespace {

constexpr const char* kContainer = "SocialMediaData";

// Puts kKey in front and a slash before each part, so {"a", "b", "1"} gives kKey + "/a/b/1".
// FreeTexts finds used texts by comparing these terms, so both sides have to be built alike.
std::string SocialTerm(std::initializer_list<std::string_view> parts) {
  std::string term = ISocialMediaManager::kKey;
  for (const std::string_view part : parts) {
    term += "/";
    term += part;
  }
  return term;
}

std::string PlayerName() {
  const std::string name = PlayerStat<NameStat>().BaseValue();
  // A name of blanks alone counts as none; any other is given back untrimmed.
  return Trim(name).empty() ? "Player" : name;
}

}  // namespace

void GameSpan::Describe(Type<GameSpan>& type) {
  type.Field("unit", &GameSpan::unit).Field("amount", &GameSpan::amount);
}

void TopicAnswerData::Describe(Type<TopicAnswerData>& type) {
  type.Field("answerType", &TopicAnswerData::answerType).Field("answerTypeKey", &TopicAnswerData::answerTypeKey);
  type.Field("maxAnswerCount", &TopicAnswerData::maxAnswerCount);
}

void PlayerAnswerData::Describe(Type<PlayerAnswerData>& type) {
  type.Field("answerKey", &PlayerAnswerData::answerKey).Field("rewards", &PlayerAnswerData::rewards);
}

void TopicPlayerAnswerData::Describe(Type<TopicPlayerAnswerData>& type) {
  using Self = TopicPlayerAnswerData;
  type.Field("answerType", &Self::answerType).Field("answerTypeKey", &Self::answerTypeKey);
  type.Field("answers", &Self::answers);
}

void SocialMediaTopicData::Describe(Type<SocialMediaTopicData>& type) {
  using Self = SocialMediaTopicData;
  type.Field("topicType", &Self::topicType).Field("topicKey", &Self::topicKey).Field("fsm", &Self::fsm);
  type.Field("lifeTime", &Self::lifeTime).Field("playerAnswers", &Self::playerAnswers);
  type.Field("mediaPosts", &Self::mediaPosts).Field("noAnsweredLifeTime", &Self::noAnsweredLifeTime);
}

void FameMultiplierByCharisma::Describe(Type<FameMultiplierByCharisma>& type) {
  type.Field("charismaRange", &FameMultiplierByCharisma::charismaRange);
  type.Field("fameMultipliers", &FameMultiplierByCharisma::fameMultipliers);
}

void FollowerData::Describe(Type<FollowerData>& type) {
  type.Field("updateFrequency", &FollowerData::updateFrequency).Field("lastPostWindow", &FollowerData::lastPostWindow);
  type.Field("bands", &FollowerData::bands);
}

void SocialMediaTopics::Describe(Type<SocialMediaTopics>& type) {
  using Self = SocialMediaTopics;
  type.Field("postsUpdateFrequency", &Self::postsUpdateFrequency).Field("maxPostCount", &Self::maxPostCount);
  type.Field("maxSendPostCountInADay", &Self::maxSendPostCountInADay).Field("playerImage", &Self::playerImage);
  type.Field("profileImages", &Self::profileImages).Field("minMaxPostLikeCount", &Self::minMaxPostLikeCount);
  type.Field("followerData", &Self::followerData).Field("nicknames", &Self::nicknames);
  type.Field("topics", &Self::topics);
}
HG_REGISTER(SocialMediaTopics, Asset)

void TopicSaveData::Describe(Type<TopicSaveData>& type) {
  using Self = TopicSaveData;
  // The quoted names are set by hand and some differ from their members, as "TopicType" does from
  // Topic, so they do not follow when a member is renamed.
  type.Field("TopicType", &Self::Topic).Field("TopicEndTime", &Self::TopicEndTime);
  type.Field("TopicAnswerState", &Self::AnswerState).Field("TopicAnswerType", &Self::AnswerType);
  type.Field("IsInfiniteTopic", &Self::IsInfiniteTopic).Field("IsTopicEnded", &Self::IsTopicEnded);
  type.Field("TopicNoAnsweredEndTime", &Self::TopicNoAnsweredEndTime);
}

void PlayerPostSaveData::Describe(Type<PlayerPostSaveData>& type) {
  type.Field("PostText", &PlayerPostSaveData::PostText).Field("PostTime", &PlayerPostSaveData::PostTime);
  type.Field("LikesCount", &PlayerPostSaveData::LikesCount);
}

void SocialMediaDataContainer::Describe(Type<SocialMediaDataContainer>& type) {
  using Self = SocialMediaDataContainer;
  type.Field("TopicSaveDataDictionary", &Self::TopicSaveDataDictionary);
  type.Field("PlayerPostSaveDatas", &Self::PlayerPostSaveDatas);
  type.Field("LastPostUpdateTime", &Self::LastPostUpdateTime);
  type.Field("LastFollowerUpdateTime", &Self::LastFollowerUpdateTime);
  type.Field("FollowerCount", &Self::FollowerCount).Field("LastPostSendTime", &Self::LastPostSendTime);
  type.Field("PostCount", &Self::PostCount).Field("IsStarted", &Self::IsStarted);
}
HG_REGISTER(SocialMediaDataContainer, CustomDataContainer)

// Adds a topic to the town's talk.
class AddTopicActionTask final : public ActionTask {
 public:
  static void Describe(Type<AddTopicActionTask>& type) { type.Field("TopicType", &AddTopicActionTask::_topic); }

 private:
  void OnExecute() override {
    // A topic that is already there is left as it is, so running this again does not lengthen its
    // life. Nothing is waited for, so the task ends at once.
    Service<ISocialMediaManager>()->AddTopic(_topic);
    End();
  }

  TopicType _topic = TopicType::General;
};
HG_REGISTER(AddTopicActionTask, ActionTask)

void SocialMediaManager::Initialize() {
  // The same seed and the same order of draws give the same posts. It has to be set before any
  // post is made, since the draws use it without a test.
  _random.emplace(App().Options().seed ^ 0x5E0C1A1ull);
  _config = LoadRequired<SocialMediaTopics>("SocialMediaTopics");
  for (const SocialMediaTopicData& topic : _config->topics) {
    // A topic may have no graph of its own; it then has to be permanent or be added from
    // elsewhere.
    if (topic.fsm) {
      Service<FsmRunnerManager>()->CreateAndRunFsm(topic.fsm);
    }
  }
}

Task<> SocialMediaManager::InitializeOnGameStartAsync() {
  _container = Service<IDataContainerManager>()->GetCustomContainer<SocialMediaDataContainer>(kContainer);
  if (!_container->IsStarted) {
    const DateTime now = GameTime();
    _container->IsStarted = true;
    _container->LastPostUpdateTime = now;
    _container->LastFollowerUpdateTime = now;
    // Puts the last sending one update period back: with a period of six hours and a start at
    // 10:00, 16:00 less 10:00 is six hours, which gives 04:00.
    _container->LastPostSendTime = now - (_config->postsUpdateFrequency.After(now) - now);
    Store();
  }
  // A new career starts its feed afresh, whatever the last one had reached.
  _nextPostTime = DateTime::MinValue();
  _band.reset();
  _feed.clear();
  for (const SocialMediaTopicData& topic : _config->topics) {
    // Runs at every start, not just the first; AddTopic passes over those the save already holds,
    // so permanent topics new to the settings join an old save.
    if (topic.IsPermanent()) {
      AddTopic(topic.topicType);
    }
  }
  Use<Localization>().LanguageChanged.Subscribe(this, &SocialMediaManager::OnLanguage);
  return {};
}

void SocialMediaManager::DisposeOnGameExit() {
  // Cleared first, so that Check and OnLanguage do nothing from here on.
  _isInitialized = false;
  Use<Localization>().LanguageChanged.Unsubscribe(this);
  if (const Handle<ITimeManager> clock = FindService<ITimeManager>()) {
    clock->Unsubscribe(this);
  }
  // Lets the next LocalInitialize subscribe to the clock again.
  _isListening = false;
  _container = nullptr;
}

void SocialMediaManager::LocalInitialize() {
  // Without a league, or with a country that has no list, the nicknames stay empty and
  // CreateMediaPost then adds nothing.
  _nicknames.clear();
  const std::shared_ptr<LeagueData> league = FootballDatabase().LeagueTable->Get(PlayerStat<LeagueStat>().BaseValue());
  if (league) {
    if (const auto found = _config->nicknames.find(league->Country); found != _config->nicknames.end()) {
      _nicknames = found->second;
    }
  }
  // Has to follow the choice of nicknames, since each post made here takes one.
  InitializeMediaPost();
  // This method may run more than once in a game, and the flag keeps the clock from being
  // subscribed twice.
  if (!_isListening) {
    GameClock()->Subscribe(this, _config->postsUpdateFrequency.unit, true);
    _isListening = true;
  }
  _isInitialized = true;
}

void SocialMediaManager::Store() {
  // The methods here that change the container call this once their changes are made; a new one
  // has to do the same.
  Service<IDataContainerManager>()->AddUpdateCustomContainer(_container);
}

const SocialMediaTopicData* SocialMediaManager::Topic(TopicType topic) const {
  // The first entry wins if a topic is listed twice. The pointer leads into the settings and is
  // null for a topic they do not list.
  const auto found = std::ranges::find(_config->topics, topic, &SocialMediaTopicData::topicType);
  return found == _config->topics.end() ? nullptr : &*found;
}

void SocialMediaManager::AddTopic(TopicType topic) {
  const SocialMediaTopicData* data = Topic(topic);
  // Before a game has started there is no container and the call is dropped. A topic already
  // present keeps its end time.
  if (!data || !_container || _container->TopicSaveDataDictionary.contains(topic)) {
    return;
  }
  _container->TopicSaveDataDictionary[topic] = {
      .Topic = topic,
      .TopicEndTime = data->IsPermanent() ? DateTime::MaxValue() : data->lifeTime.After(GameTime()),
      .IsInfiniteTopic = data->IsPermanent()};
  Store();
}

void SocialMediaManager::RemoveTopic(TopicType topic) {
  // Stores only when something was erased.
  if (_container && _container->TopicSaveDataDictionary.erase(topic) > 0) {
    Store();
  }
}

std::vector<MediaPost> SocialMediaManager::GetMediaPosts() const {
  // The feed is kept oldest first, so a, b, c comes out as c, b, a. The caller gets a copy that
  // later posts do not touch.
  return {_feed.rbegin(), _feed.rend()};
}

std::vector<TopicType> SocialMediaManager::GetActiveTopicTypes(bool isInLifeTime) const {
  std::vector<TopicType> topics;
  if (_container) {
    for (const auto& [type, saved] : _container->TopicSaveDataDictionary) {
      // With false, topics that are over but not yet erased are given too; strangers draw from
      // that wider list.
      if (!isInLifeTime || !saved.IsTopicEnded) {
        topics.push_back(type);
      }
    }
  }
  return topics;
}

std::string SocialMediaManager::GetTopicName(TopicType topic) const {
  const SocialMediaTopicData* data = Topic(topic);
  return data ? Translate(SocialTerm({data->topicKey})) : std::string();
}

std::vector<PlayerAnswerData> SocialMediaManager::GetRandomPlayerAnswerPost(TopicType topic) const {
  std::vector<PlayerAnswerData> offered;
  const SocialMediaTopicData* data = Topic(topic);
  if (!data) {
    return offered;
  }
  std::vector<TopicAnswerType> seen;
  for (const TopicPlayerAnswerData& tone : data->playerAnswers) {
    // Each tone is offered once. An entry without answers is skipped before its tone is noted, so
    // a later entry of the same tone can still fill the place.
    if (std::ranges::find(seen, tone.answerType) != seen.end() || tone.answers.empty()) {
      continue;
    }
    seen.push_back(tone.answerType);
    PlayerAnswerData answer =
        tone.answers[static_cast<size_t>(_random->Range(0, static_cast<int>(tone.answers.size())))];
    // Written to the copy drawn above, so the settings keep their answers unchanged.
    answer.PlayerAnswerLocalizationKey = SocialTerm({data->topicKey, tone.answerTypeKey, answer.answerKey});
    offered.push_back(std::move(answer));
  }
  return offered;
}

int SocialMediaManager::DrawLikes() const {
  const auto low = static_cast<int>(_config->minMaxPostLikeCount.x);
  const auto high = static_cast<int>(_config->minMaxPostLikeCount.y);
  // The bounds lose their fractions first. When they are equal or reversed, the lower is used
  // without a draw.
  return high > low ? _random->Range(low, high) : low;
}

// Does not check the daily limit itself; callers ask CanSendPost first.
RewardContainer SocialMediaManager::CreatePlayerPost(const PlayerAnswerData& answer) {
  const DateTime now = GameTime();
  // Drawn once for both lists, so the feed and the profile show the same likes.
  const int likes = DrawLikes();
  _feed.push_back({answer.PlayerAnswerLocalizationKey, PlayerName(), _config->playerImage, now, likes});
  _container->PlayerPostSaveDatas.push_back({answer.PlayerAnswerLocalizationKey, now, likes});
  // Opens the time in which Check lets the followers change.
  _container->LastPostUpdateTime = now;
  // Only the first post of a count sets this time, because CanSendPost measures its day from
  // there.
  if (_container->PostCount < 1) {
    _container->LastPostSendTime = now;
  }
  ++_container->PostCount;
  Store();
  // Raised after the feed and the container are up to date, since listeners read them at once.
  OnNewPostAdded.Raise();
  return answer.rewards;
}

const std::vector<PlayerPostSaveData>& SocialMediaManager::GetPlayerPosts() const {
  // Gives callers something to refer to while no game is loaded.
  static const std::vector<PlayerPostSaveData> kNone;
  return _container ? _container->PlayerPostSaveDatas : kNone;
}

std::shared_ptr<Sprite> SocialMediaManager::GetPlayerImage() const {
  return _config->playerImage;
}

bool SocialMediaManager::CanSendPost() {
  if (_container->PostCount < _config->maxSendPostCountInADay) {
    return true;
  }
  // The day runs from the first post of the count, not from midnight. With a limit of three and a
  // first post at 10:00, a fourth has to wait until after 10:00 the next day. Starting again at
  // zero makes the next post set a new time.
  if (GameTime() > _container->LastPostSendTime.AddDays(1)) {
    _container->PostCount = 0;
    Store();
    return true;
  }
  return false;
}

std::string SocialMediaManager::GetCanNotPostText() const {
  std::string text = Translate(SocialTerm({"CanNotPost"}));
  const std::string count = std::to_string(_config->maxSendPostCountInADay);
  // Every capital Q in the translation stands for the limit, so "Q a day" becomes "3 a day" and
  // the wording may use no other Q. The search goes on behind the inserted number.
  for (size_t at = text.find('Q'); at != std::string::npos; at = text.find('Q', at + count.size())) {
    text.replace(at, 1, count);
  }
  return text;
}

// The texts of a tone that no post of the feed carries yet, or all of them when any may come again.
std::vector<std::string> SocialMediaManager::FreeTexts(const SocialMediaTopicData& topic, const TopicAnswerData& tone,
                                                       bool anyText) const {
  std::vector<std::string> texts;
  // Texts are numbered from 1 and the last number is included: a count of 3 gives the terms ending
  // in /1, /2 and /3.
  for (int number = 1; number <= tone.maxAnswerCount; ++number) {
    std::string term = SocialTerm({topic.topicKey, tone.answerTypeKey, std::to_string(number)});
    if (anyText || std::ranges::find(_feed, term, &MediaPost::PostTextLocalizationKey) == _feed.end()) {
      texts.push_back(std::move(term));
    }
  }
  return texts;
}

// A stranger's post: a topic, a tone and one of its texts, each drawn evenly among those that still have a text that
// the feed does not show, so that no two strangers post the same words while the talk has others left.
void SocialMediaManager::CreateMediaPost() {
  std::vector<const SocialMediaTopicData*> topics;
  for (const TopicType type : GetActiveTopicTypes(false)) {
    // A saved topic that the settings no longer list is passed over.
    if (const SocialMediaTopicData* topic = Topic(type)) {
      topics.push_back(topic);
    }
  }
  if (topics.empty() || _nicknames.empty() || _config->profileImages.empty()) {
    return;
  }
  const auto tonesWithText = [this](const SocialMediaTopicData& topic, bool anyText) {
    std::vector<const TopicAnswerData*> tones;
    for (const TopicAnswerData& tone : topic.mediaPosts) {
      if (!FreeTexts(topic, tone, anyText).empty()) {
        tones.push_back(&tone);
      }
    }
    return tones;
  };
  // Once the feed shows every text of the talk, any of them may come again.
  const auto hasFreeText = [&](const SocialMediaTopicData* topic) { return !tonesWithText(*topic, false).empty(); };
  // One topic with an unused text is enough to keep this false. If X has used up its texts and Y
  // has one left, X is erased below and Y is drawn.
  const bool anyText = std::ranges::none_of(topics, hasFreeText);
  std::erase_if(topics, [&](const SocialMediaTopicData* topic) { return tonesWithText(*topic, anyText).empty(); });
  if (topics.empty()) {
    return;
  }
  // The draws run topic, name, picture, likes, tone, text; another order would give other posts
  // for the same seed.
  const SocialMediaTopicData& topic = *topics[static_cast<size_t>(_random->Range(0, static_cast<int>(topics.size())))];
  const std::string& name = _nicknames[static_cast<size_t>(_random->Range(0, static_cast<int>(_nicknames.size())))];
  const std::shared_ptr<Sprite>& image =
      _config->profileImages[static_cast<size_t>(_random->Range(0, static_cast<int>(_config->profileImages.size())))];
  const int likes = DrawLikes();
  // Cannot be empty, because topics without a usable tone were erased with the same anyText; the
  // draws of tone and text rely on that.
  const std::vector<const TopicAnswerData*> tones = tonesWithText(topic, anyText);
  const TopicAnswerData& tone = *tones[static_cast<size_t>(_random->Range(0, static_cast<int>(tones.size())))];
  std::vector<std::string> texts = FreeTexts(topic, tone, anyText);
  std::string text = std::move(texts[static_cast<size_t>(_random->Range(0, static_cast<int>(texts.size())))]);
  _feed.push_back({std::move(text), name, image, GameTime(), likes});
}

void SocialMediaManager::InitializeMediaPost() {
  // The player's posts leave the feed here too but stay in the container, where the profile finds
  // them. No event is raised, so the caller sees to the redraw. The feed may end up shorter than
  // maxPostCount when CreateMediaPost finds nothing to post.
  _feed.clear();
  for (int post = 0; post < _config->maxPostCount; ++post) {
    CreateMediaPost();
  }
}

void SocialMediaManager::Check(DateTime now) {
  if (!_isInitialized || !_container) {
    return;
  }
  bool changed = false;
  // Walks over a copy, because the loop erases from the real map.
  for (auto& [type, topic] : std::map(_container->TopicSaveDataDictionary)) {
    if (topic.IsInfiniteTopic) {
      continue;
    }
    TopicSaveData& saved = _container->TopicSaveDataDictionary[type];
    // An unanswered topic goes in two steps. If its life ends on day 5 and noAnsweredLifeTime is
    // two days, the player can no longer choose it from day 5, strangers still may, and on day 7
    // it is erased.
    if (saved.IsTopicEnded && now >= saved.TopicNoAnsweredEndTime) {
      _container->TopicSaveDataDictionary.erase(type);
      changed = true;
    } else if (!saved.IsTopicEnded && now >= saved.TopicEndTime) {
      if (saved.AnswerState == TopicAnswerState::Answered) {
        _container->TopicSaveDataDictionary.erase(type);
      } else if (const SocialMediaTopicData* data = Topic(type)) {
        saved.IsTopicEnded = true;
        // Counted from this check, not from TopicEndTime, so a late check does not shorten the
        // second step.
        saved.TopicNoAnsweredEndTime = data->noAnsweredLifeTime.After(now);
      }
      changed = true;
    }
  }
  if (changed) {
    Store();
  }
  // The start of a game sets the time to its minimum, so the first check posts at once.
  if (now >= _nextPostTime) {
    CreateMediaPost();
    // The player's own posts make the feed longer for a while; a new post brings it back to its size.
    while (static_cast<int>(_feed.size()) > _config->maxPostCount) {
      _feed.erase(_feed.begin());
    }
    // Counted from now, so several missed periods bring one post and not a burst.
    _nextPostTime = _config->postsUpdateFrequency.After(now);
    OnNewPostAdded.Raise();
  }
  const FollowerData& followers = _config->followerData;
  // Followers change only for a while after the player's last post, or after the start of a
  // career. With a window of three days, a period of one and a post on day 10, updates can come up
  // to and including day 13.
  if (now <= followers.lastPostWindow.After(_container->LastPostUpdateTime) &&
      now >= followers.updateFrequency.After(_container->LastFollowerUpdateTime)) {
    UpdateFollowers(now);
  }
}

void SocialMediaManager::UpdateFollowers(DateTime now) {
  const float charisma = PlayerStat<CharismaStat>().BaseValue();
  const auto& bands = _config->followerData.bands;
  const auto band = std::ranges::find_if(bands, [charisma](const FameMultiplierByCharisma& candidate) {
    // Both ends belong to the band, so a value shared by two goes to the one listed first.
    return candidate.charismaRange.x <= charisma && charisma <= candidate.charismaRange.y;
  });
  if (band != bands.end()) {
    // A charisma that fits no band keeps the one found last. With none found yet, the method
    // returns without moving LastFollowerUpdateTime, and the next check may try again.
    _band = static_cast<size_t>(band - bands.begin());
  }
  if (!_band || bands[*_band].fameMultipliers.empty()) {
    return;
  }
  const std::vector<float>& multipliers = bands[*_band].fameMultipliers;
  const float multiplier = multipliers[static_cast<size_t>(_random->Range(0, static_cast<int>(multipliers.size())))];
  // The fraction is dropped: a fame of 50 and a multiplier of 0.25 make 12.5, which adds 12.
  _container->FollowerCount += static_cast<int>(PlayerStat<FameStat>().ModifiedValue() * multiplier);
  _container->LastFollowerUpdateTime = now;
  Store();
}

void SocialMediaManager::OnLanguage() {
  if (_isInitialized) {
    // Rebuilt before the event, so that listeners draw the new feed.
    InitializeMediaPost();
    OnLanguageChanged.Raise();
  }
}

}  // namespace hg
