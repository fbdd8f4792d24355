#pragma once

#include "platform/ui/table/TableViewController.h"

#include <QList>

#include <memory>

class CourseCategoryManager;
class CourseCategoryModel;

// "课程分类": the open-course types, each leading to its hottest and newest courses. The list
// is asked for each time the screen is opened; the stored list may come first.
class CourseCategoryListController final : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseCategoryListController)

public:
    explicit CourseCategoryListController(QObject *parent = nullptr);
    ~CourseCategoryListController() override;

    static CourseCategoryListController *loadFromSB() { return new CourseCategoryListController; }

    void load_data();
    const QList<std::shared_ptr<CourseCategoryModel>> &models() const { return m_models; }

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    std::unique_ptr<CourseCategoryManager> m_courseCategoryManager;
    QList<std::shared_ptr<CourseCategoryModel>> m_models;
};
