#pragma once

#include "home/screens/StaticTableController.h"

#include <QPointer>

class BarButtonItem;
class Button;
class Label;
class TextView;

// "签名内容": the current user's personal signature, at most 30 characters, with a live
// counter and the choice to share it to the colleague microblog. A saved signature is told
// to every screen through "PersonalSignChangedNotification" and the editor closes.
class PersonalSignEditController : public StaticTableController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonalSignEditController)

public:
    static constexpr qsizetype maxLength = 30;

    explicit PersonalSignEditController(QObject *parent = nullptr);
    ~PersonalSignEditController() override;
    static PersonalSignEditController *loadFromSB() { return new PersonalSignEditController; }

    // The signature before editing, set by the opener.
    QString sign() const { return m_sign; }
    void setSign(const QString &sign) { m_sign = sign; }

    TextView *tvContent() const;
    Button *btn2Blog() const;
    Label *lblRestWordCount() const;
    BarButtonItem *saveButton() const;

    void actionSave();
    void saveSign(const QString &sign, bool isShareBlog);

    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    std::optional<double> heightForFooter(TableView *tableView, int section) override;
    View *viewForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void updateCounter();

    QString m_sign;
    QPointer<TextView> m_tvContent;
    QPointer<Button> m_btn2Blog;
    QPointer<Label> m_lblRestWordCount;
    QPointer<BarButtonItem> m_saveButton;
};
