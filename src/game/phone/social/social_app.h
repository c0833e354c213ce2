/*
 * Declares the widgets of the social media app and what each remembers between clicks. The small
 * views are filled through Initialize and report clicks through the callback they were given, so
 * they know nothing of the page around them. HomePage owns the pools and the choice in progress,
 * while ProfilePage keeps adding to one growing list. SocialApp decides which of the two is
 * active.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/pool.h"
#include "game/phone/shell/phone_app.h"
#include "game/phone/social/social_media.h"

namespace hg {

class Button;
class Image;
class Text;

// How old a post is: "1m" under two minutes, then minutes, hours and days.
std::string PostAge(TimeSpan age);

// A post of the feed or of the player's profile.
class SocialMediaPostUI final : public Component {
 public:
  static void Describe(Type<SocialMediaPostUI>& type);
  void Initialize(const MediaPost& post);
  void UpdatePostText();

 private:
  Handle<Image> _profileImage;
  Handle<Text> _nameText;
  Handle<Text> _contentText;
  Handle<Text> _likesText;
  Handle<Text> _timeText;
  // Kept so that UpdatePostText can translate the key again without being handed the post a second
  // time.
  MediaPost _post;
};

// A topic the player may post on.
class TopicButton final : public Component {
 public:
  static void Describe(Type<TopicButton>& type);
  void Initialize(TopicType topic, std::function<void(TopicType)> onClick);

 private:
  void OnCreate() override;

  Handle<Text> _nameText;
  TopicType _topic = TopicType::General;
  std::function<void(TopicType)> _onClick;
};

// One of the posts offered to the player.
class PlayerPostSelectUI final : public Component {
 public:
  static void Describe(Type<PlayerPostSelectUI>& type);
  void Initialize(const PlayerAnswerData& answer, std::function<void(PlayerPostSelectUI&)> onClick);
  void Select();
  void Unselect();
  // Refers to the view's own copy, which the next Initialize overwrites; copy it to keep it.
  const PlayerAnswerData& Answer() const { return _answer; }

 private:
  void OnCreate() override;

  Handle<Image> _background;
  Handle<Text> _text;
  Color _selectedColor = Color::White();
  Color _unselectedColor = Color::White();
  PlayerAnswerData _answer;
  std::function<void(PlayerPostSelectUI&)> _onClick;
};

// The feed, and writing a post: a topic, then one of the offered texts, then send.
class HomePage final : public Component {
 public:
  static void Describe(Type<HomePage>& type);
  void Initialize();
  void Open();
  void Close();
  // Hides the posting panels, while Close ends the page's subscriptions; neither does the other's
  // work.
  void CloseAll();

 private:
  void CreateSocialMediaPosts();
  void UpdateSocialMediaPosts();
  void CreatePost();
  void OpenSelectTopicPart();
  void OpenSelectPostPart(TopicType topic);
  void OnPostButtonClick(PlayerPostSelectUI& answer);
  void OnSendPostClicked();

  Handle<Button> _createPostButton;
  Handle<Button> _backButton;
  Handle<Button> _exitButton;
  Handle<Button> _sendButton;
  Handle<GameObject> _feed;
  Handle<SocialMediaPostUI> _postTemplate;
  Handle<GameObject> _separatorTemplate;
  Handle<GameObject> _postingPanel;
  Handle<GameObject> _topicPart;
  Handle<GameObject> _answerPart;
  Handle<GameObject> _topicParent;
  Handle<TopicButton> _topicTemplate;
  Handle<GameObject> _answerParent;
  Handle<PlayerPostSelectUI> _answerTemplate;

  // Views are taken from these pools and given back on each redraw, not made anew.
  Pool<SocialMediaPostUI> _posts;
  Pool<GameObject> _separators;
  Pool<TopicButton> _topics;
  Pool<PlayerPostSelectUI> _answers;
  bool _hasPools = false;
  // Empty until an offered text is clicked; sending does nothing while it is empty.
  std::optional<PlayerAnswerData> _chosen;
  // Text key and author of the top post when last drawn, joined into one string.
  std::string _newest;
  DateTime _newestTime;
  // True while the page is subscribed to its buttons and to the manager.
  bool _isOpen = false;
};

// The player's picture, name, club, followers and posts.
class ProfilePage final : public Component {
 public:
  static void Describe(Type<ProfilePage>& type);
  void Initialize(std::shared_ptr<Sprite> playerImage);
  void UpdatePosts();
  void UpdateFollowerCount();
  void UpdatePlayerTeamText();

 private:
  Handle<Image> _profileImage;
  Handle<Text> _nameText;
  Handle<Text> _teamText;
  Handle<Text> _followerText;
  Handle<GameObject> _posts;
  Handle<SocialMediaPostUI> _postTemplate;
  Handle<GameObject> _separatorTemplate;
  // One view for each saved post drawn so far, in saved order; its size tells UpdatePosts where to
  // go on.
  std::vector<Handle<SocialMediaPostUI>> _shown;
};

// Expects the home page's tab to come first among the tabs, since SwitchTab tells the pages apart
// by that alone.
class SocialApp final : public AppWithContentTab {
 public:
  static void Describe(Type<SocialApp>& type);
  void Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton, IPlayerController& owner,
                  ShowNotificationAction showNotification) override;
  void SwitchTab(ContentTab* tab) override;
  void OnClosed() override;

 private:
  Handle<HomePage> _homePage;
  Handle<ProfilePage> _profilePage;
};

}  // namespace hg
