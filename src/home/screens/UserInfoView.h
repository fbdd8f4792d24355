#pragma once

#include "platform/ui/View.h"

#include <functional>
#include <memory>

class ImageView;
class Label;
class UserModel;

// The user's badge in the home tab's navigation bar: round photo, name and level. A tap
// anywhere on it runs `tapBlock`. Made from the layout named after the class.
class UserInfoView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserInfoView)

public:
    static constexpr double width = 180;
    static constexpr double height = 36;

    UserInfoView();
    ~UserInfoView() override;

    ImageView *vUserAvatar() const { return m_vUserAvatar; }
    Label *lblUsername() const { return m_lblUsername; }
    Label *lblLevelInfo() const { return m_lblLevelInfo; }

    void awakeFromNib() override;
    void setupUI();
    // Photo (its thumbnail over the placeholder), name and level of the user's detail; the
    // placeholder and empty texts without one.
    void configUserInfo(const std::shared_ptr<UserModel> &user);
    void setTapCallback(std::function<void()> block) { tapBlock = std::move(block); }
    void handleTapGes();

    std::function<void()> tapBlock;

private:
    ImageView *m_vUserAvatar = nullptr;
    Label *m_lblUsername = nullptr;
    Label *m_lblLevelInfo = nullptr;
};
