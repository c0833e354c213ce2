/*
 * Shows the social media app as a home page with the feed and a profile page with the player's own
 * posts. The pages hold widgets and the choice in progress; posts, topics, limits and follower
 * counts come from ISocialMediaManager, whose events make an open home page redraw. Writing a post
 * runs from CreatePost through the topic list and the offered texts to OnSendPostClicked, which
 * hands the choice to the manager and claims the rewards it gives back. SocialApp::Initialize has
 * to run before a tab is switched, since it fills the feed and builds the pools the home page
 * draws from.
 */
#include "game/phone/social/social_app.h"

#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/football/football_system.h"
#include "game/football/records/tables.h"
#include "game/football/records/team.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {

// Parts of a unit are cut off, not rounded: 150 seconds give "2m", 5400 give "1h" and 90000 give
// "1d". An age below zero passes the first two tests and gives "1m".
std::string PostAge(TimeSpan age) {
  const double seconds = age.TotalSeconds();
  if (seconds < 3600) {
    return seconds < 120 ? "1m" : std::to_string(static_cast<int>(seconds / 60)) + "m";
  }
  if (seconds < 86400) {
    return std::to_string(static_cast<int>(seconds / 3600)) + "h";
  }
  return std::to_string(static_cast<int>(seconds / 86400)) + "d";
}

void SocialMediaPostUI::Describe(Type<SocialMediaPostUI>& type) {
  using Self = SocialMediaPostUI;
  type.Field("profileImage", &Self::_profileImage).Field("nameText", &Self::_nameText);
  type.Field("contentText", &Self::_contentText).Field("likesText", &Self::_likesText);
  type.Field("timeText", &Self::_timeText);
}
HG_REGISTER(SocialMediaPostUI, Component)

void SocialMediaPostUI::Initialize(const MediaPost& post) {
  _post = post;
  _profileImage->SetSprite(post.UserImage);
  _nameText->SetText(post.UserName);
  UpdatePostText();
  _likesText->SetText(std::to_string(post.LikesCount));
  // The age is worked out here once, so the label keeps its value until the view is initialized
  // again.
  _timeText->SetText(PostAge(GameTime() - post.PostTime));
}

void SocialMediaPostUI::UpdatePostText() {
  _contentText->SetText(Translate(_post.PostTextLocalizationKey));
}

void TopicButton::Describe(Type<TopicButton>& type) {
  type.Field("nameText", &TopicButton::_nameText);
}
HG_REGISTER(TopicButton, Component)

void TopicButton::OnCreate() {
  // Subscribed once when the button is made. Pooled buttons are used again for other topics, so
  // the handler reads the topic and the callback at the click instead of capturing them.
  GetComponent<Button>()->Clicked.Subscribe(this, [this] {
    if (_onClick) {
      _onClick(_topic);
    }
  });
}

void TopicButton::Initialize(TopicType topic, std::function<void(TopicType)> onClick) {
  _topic = topic;
  _onClick = std::move(onClick);
  Owner().SetName(EnumName(topic));
  _nameText->SetText(Service<ISocialMediaManager>()->GetTopicName(topic));
}

void PlayerPostSelectUI::Describe(Type<PlayerPostSelectUI>& type) {
  using Self = PlayerPostSelectUI;
  type.Field("background", &Self::_background).Field("text", &Self::_text);
  type.Field("selectedColor", &Self::_selectedColor).Field("unselectedColor", &Self::_unselectedColor);
}
HG_REGISTER(PlayerPostSelectUI, Component)

void PlayerPostSelectUI::OnCreate() {
  GetComponent<Button>()->Clicked.Subscribe(this, [this] {
    if (_onClick) {
      // Passes the view itself, because the page needs it both to mark it and to read its answer.
      _onClick(*this);
    }
  });
}

void PlayerPostSelectUI::Initialize(const PlayerAnswerData& answer, std::function<void(PlayerPostSelectUI&)> onClick) {
  _answer = answer;
  _onClick = std::move(onClick);
  _text->SetText(Translate(answer.PlayerAnswerLocalizationKey));
  // A pooled view may still wear the selected colour from its last use.
  Unselect();
}

void PlayerPostSelectUI::Select() {
  _background->SetColor(_selectedColor);
}

void PlayerPostSelectUI::Unselect() {
  _background->SetColor(_unselectedColor);
}

void HomePage::Describe(Type<HomePage>& type) {
  using Self = HomePage;
  type.Field("createPostButton", &Self::_createPostButton).Field("backButton", &Self::_backButton);
  type.Field("exitButton", &Self::_exitButton).Field("sendButton", &Self::_sendButton);
  type.Field("feed", &Self::_feed).Field("postTemplate", &Self::_postTemplate);
  type.Field("separatorTemplate", &Self::_separatorTemplate).Field("postingPanel", &Self::_postingPanel);
  type.Field("topicPart", &Self::_topicPart);
  type.Field("answerPart", &Self::_answerPart).Field("topicParent", &Self::_topicParent);
  type.Field("topicTemplate", &Self::_topicTemplate).Field("answerParent", &Self::_answerParent);
  type.Field("answerTemplate", &Self::_answerTemplate);
}
HG_REGISTER(HomePage, Component)

void HomePage::Initialize() {
  // The drawing methods release and take views from these pools, so they have to exist before
  // CreateSocialMediaPosts runs below.
  _posts = Pool<SocialMediaPostUI>(_postTemplate, _feed);
  _separators = Pool<GameObject>(_separatorTemplate, _feed);
  _topics = Pool<TopicButton>(_topicTemplate, _topicParent);
  _answers = Pool<PlayerPostSelectUI>(_answerTemplate, _answerParent);
  _hasPools = true;
  CloseAll();
  _sendButton->SetInteractable(false);
  CreateSocialMediaPosts();
}

void HomePage::Open() {
  // A second subscription would make one click or event run its handler twice, so opening an open
  // page does nothing.
  if (_isOpen) {
    return;
  }
  _isOpen = true;
  _createPostButton->Clicked.Subscribe(this, &HomePage::CreatePost);
  _backButton->Clicked.Subscribe(this, &HomePage::OpenSelectTopicPart);
  _exitButton->Clicked.Subscribe(this, &HomePage::CloseAll);
  _sendButton->Clicked.Subscribe(this, &HomePage::OnSendPostClicked);
  ISocialMediaManager& social = *Service<ISocialMediaManager>();
  social.OnNewPostAdded.Subscribe(this, &HomePage::UpdateSocialMediaPosts);
  // A language change redraws without comparing: UpdateSocialMediaPosts looks at keys, author,
  // time and count, and none of these shows that the translations differ.
  social.OnLanguageChanged.Subscribe(this, &HomePage::CreateSocialMediaPosts);
  // Posts that came while the page was closed are shown now.
  UpdateSocialMediaPosts();
}

void HomePage::Close() {
  // Clears the flag and tests its old value in one step, so a page that was not open has nothing
  // to unsubscribe.
  if (!std::exchange(_isOpen, false)) {
    return;
  }
  for (Button* button : {_createPostButton.Get(), _backButton.Get(), _exitButton.Get(), _sendButton.Get()}) {
    button->Clicked.Unsubscribe(this);
  }
  // Looked up with a null test, so the page can also be closed when the manager is gone.
  if (const Handle<ISocialMediaManager> social = FindService<ISocialMediaManager>()) {
    social->OnNewPostAdded.Unsubscribe(this);
    social->OnLanguageChanged.Unsubscribe(this);
  }
}

void HomePage::CloseAll() {
  // Hides the panels and leaves _chosen alone; OpenSelectPostPart clears it before answers are
  // shown again.
  _postingPanel->SetActive(false);
  _topicPart->SetActive(false);
  _answerPart->SetActive(false);
}

void HomePage::CreateSocialMediaPosts() {
  _posts.ReleaseAll();
  _separators.ReleaseAll();
  const std::vector<MediaPost> feed = Service<ISocialMediaManager>()->GetMediaPosts();
  for (const MediaPost& post : feed) {
    // A separator goes before each post but the first, so three posts give post, line, post, line,
    // post.
    if (&post != &feed.front()) {
      _separators.Get()->SetAsLastSibling();
    }
    const Handle<SocialMediaPostUI> view = _posts.Get();
    // Views from the pool may sit anywhere under the feed from earlier use; moving each to the end
    // as it is filled gives the order of the list, newest at the top.
    view->Owner().SetAsLastSibling();
    view->Initialize(post);
  }
  // Remembers what the top post was, for UpdateSocialMediaPosts to compare with. An empty feed
  // leaves an empty text and a default time.
  _newest = feed.empty() ? std::string() : feed.front().PostTextLocalizationKey + feed.front().UserName;
  _newestTime = feed.empty() ? DateTime() : feed.front().PostTime;
}

// The feed has a new post on top, or more than one: the page is drawn again whenever its newest differs.
void HomePage::UpdateSocialMediaPosts() {
  const std::vector<MediaPost> feed = Service<ISocialMediaManager>()->GetMediaPosts();
  // In a full feed a new post pushes out the oldest and the count stays the same, so the top post
  // has to be compared. The count in turn catches a post with the same text, author and game time
  // as the one before it.
  if (!feed.empty() && feed.front().PostTextLocalizationKey + feed.front().UserName == _newest &&
      feed.front().PostTime == _newestTime &&
      static_cast<int>(_posts.InUse().size()) == static_cast<int>(feed.size())) {
    return;
  }
  CreateSocialMediaPosts();
}

void HomePage::CreatePost() {
  ISocialMediaManager& social = *Service<ISocialMediaManager>();
  // The limit is asked before the panel opens, so a player who has used up his posts sees the
  // reason and no topic list.
  if (!social.CanSendPost()) {
    ShowToast(social.GetCanNotPostText());
    return;
  }
  _postingPanel->SetActive(true);
  OpenSelectTopicPart();
}

void HomePage::OpenSelectTopicPart() {
  // Reached from CreatePost and from the back button, so it has to hide the answers as well as
  // show the topics.
  _topicPart->SetActive(true);
  _answerPart->SetActive(false);
  _topics.ReleaseAll();
  // True leaves out topics whose time is over, though strangers may still post about them.
  for (const TopicType topic : Service<ISocialMediaManager>()->GetActiveTopicTypes(true)) {
    const Handle<TopicButton> button = _topics.Get();
    button->Owner().SetAsLastSibling();
    button->Initialize(topic, [this](TopicType chosen) { OpenSelectPostPart(chosen); });
  }
}

void HomePage::OpenSelectPostPart(TopicType topic) {
  _topicPart->SetActive(false);
  _answerPart->SetActive(true);
  _answers.ReleaseAll();
  // A choice made under another topic must not be sent from this one, so it is dropped and the
  // send button stays off until a new click.
  _chosen.reset();
  _sendButton->SetInteractable(false);
  // The texts are drawn anew on each visit: going back and taking the same topic may offer others.
  for (const PlayerAnswerData& answer : Service<ISocialMediaManager>()->GetRandomPlayerAnswerPost(topic)) {
    const Handle<PlayerPostSelectUI> view = _answers.Get();
    view->Owner().SetAsLastSibling();
    view->Initialize(answer, [this](PlayerPostSelectUI& clicked) { OnPostButtonClick(clicked); });
  }
}

void HomePage::OnPostButtonClick(PlayerPostSelectUI& answer) {
  // The clicked view is among those in use, so all are unmarked first and it is marked afterwards.
  for (const Handle<PlayerPostSelectUI>& view : _answers.InUse()) {
    view->Unselect();
  }
  answer.Select();
  // A copy, so the choice does not depend on the view, which goes back to the pool later.
  _chosen = answer.Answer();
  _sendButton->SetInteractable(true);
}

// The rewards are paid, then listed.
void HomePage::OnSendPostClicked() {
  if (!_chosen) {
    return;
  }
  std::string text;
  // The manager raises OnNewPostAdded inside this call, so the feed already shows the post when
  // the first reward is claimed. _chosen is passed by reference and may be reset only after it.
  for (const std::shared_ptr<IReward>& reward : Service<ISocialMediaManager>()->CreatePlayerPost(*_chosen)) {
    reward->ClaimReward();
    text += reward->StatNameString() + ": <color=yellow>" + reward->ValueString() + "</color>  ";
  }
  ShowToast(text);
  _chosen.reset();
  CloseAll();
}

void ProfilePage::Describe(Type<ProfilePage>& type) {
  using Self = ProfilePage;
  type.Field("profileImage", &Self::_profileImage).Field("nameText", &Self::_nameText);
  type.Field("teamText", &Self::_teamText).Field("followerText", &Self::_followerText);
  type.Field("posts", &Self::_posts).Field("postTemplate", &Self::_postTemplate);
  type.Field("separatorTemplate", &Self::_separatorTemplate);
}
HG_REGISTER(ProfilePage, Component)

void ProfilePage::Initialize(std::shared_ptr<Sprite> playerImage) {
  _profileImage->SetSprite(std::move(playerImage));
  // UpdatePosts reads the name and picture back from these widgets, so they have to be set before
  // the first post is drawn. A name of blanks alone counts as empty.
  const std::string name = PlayerStat<NameStat>().BaseValue();
  _nameText->SetText(Trim(name).empty() ? "Player" : name);
  UpdatePlayerTeamText();
}

void ProfilePage::UpdateFollowerCount() {
  _followerText->SetText(std::to_string(Service<ISocialMediaManager>()->ActiveFollowerCount()) + " " +
                         Translate("System/SocialMedia/Followers"));
}

void ProfilePage::UpdatePlayerTeamText() {
  const std::shared_ptr<TeamData> team = FootballDatabase().TeamTable->Get(PlayerStat<TeamStat>().BaseValue());
  _teamText->SetText((team ? team->Name : std::string()) + " " + Translate("System/SocialMedia/FootballPlayer"));
}

// The posts not yet shown go on top, oldest first, so that the newest ends there, each above a line that parts it
// from the one before.
void ProfilePage::UpdatePosts() {
  const std::vector<PlayerPostSaveData>& posts = Service<ISocialMediaManager>()->GetPlayerPosts();
  // The number of views shown is also the index of the first new post, which holds because saved
  // posts are added at the end. With three shown and five saved, indices 3 and 4 are drawn.
  for (size_t index = _shown.size(); index < posts.size(); ++index) {
    const PlayerPostSaveData& saved = posts[index];
    if (index > 0) {
      // The line goes on top first and the post then goes above it; the other order would put the
      // line over the newest post.
      Instantiate(_separatorTemplate, _posts.Get())->SetAsFirstSibling();
    }
    const Handle<SocialMediaPostUI> view = Instantiate(_postTemplate, _posts.Get());
    view->Owner().SetAsFirstSibling();
    view->Initialize(
        {saved.PostText, _nameText->GetText(), _profileImage->GetSprite(), saved.PostTime, saved.LikesCount});
    _shown.push_back(view);
  }
}

void SocialApp::Describe(Type<SocialApp>& type) {
  type.Field("homePage", &SocialApp::_homePage).Field("profilePage", &SocialApp::_profilePage);
}
HG_REGISTER(SocialApp, AppWithContentTab)

void SocialApp::Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton,
                           IPlayerController& owner, ShowNotificationAction showNotification) {
  AppWithContentTab::Initialize(std::move(appData), appButton, owner, std::move(showNotification));
  ISocialMediaManager& social = *Service<ISocialMediaManager>();
  // Fills the feed that HomePage::Initialize draws, so it has to come first.
  social.LocalInitialize();
  _homePage->Initialize();
  _profilePage->Initialize(social.GetPlayerImage());
}

void SocialApp::SwitchTab(ContentTab* tab) {
  AppWithContentTab::SwitchTab(tab);
  // The first tab is the home page and any other is the profile. The home page stops listening
  // while the profile shows and catches up in Open.
  if (!Tabs().empty() && tab == Tabs().front().Get()) {
    _homePage->Open();
  } else {
    _homePage->Close();
    _profilePage->UpdatePosts();
    _profilePage->UpdateFollowerCount();
  }
}

void SocialApp::OnClosed() {
  // Ends the home page's subscriptions, so new posts no longer redraw a feed nobody sees.
  _homePage->Close();
}

}  // namespace hg
