#pragma once

#include "home/screens/StaticTableController.h"

#include <QPointer>

class Label;

// "产品介绍": the build's product brief and the app's name, with the help site's FAQ
// ("常见问题") and operation manual ("操作手册") as rows 0 and 1.
class ProductIntroductionController : public StaticTableController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProductIntroductionController)

public:
    explicit ProductIntroductionController(QObject *parent = nullptr);
    ~ProductIntroductionController() override;
    static ProductIntroductionController *loadFromSB() { return new ProductIntroductionController; }

    Label *lblDesp() const;
    Label *lblName() const;

    void setupProductDesc();
    void setupNameInfo();
    // The help page of a configured address: as it stands when absolute, else on the account
    // service.
    static QUrl helpAddress(const QString &configured);

    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void openHelpPage(const QString &title, const QString &configured);

    QPointer<Label> m_lblDesp;
    QPointer<Label> m_lblName;
};
