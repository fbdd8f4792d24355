#pragma once

#include "ExamFixture.h"

#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"

#include <memory>

class WebView;

// The shipped module pages in their hosts, on a stack in a shown window, for li logged in. The
// pages' storage is emptied after each test, so that no answers kept by one reach the next.
class PageTest : public ExamTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    template<class Host>
    Host *open(Host *host)
    {
        navigation->pushViewController(host, true);
        stage->settle();
        return host;
    }
    int depth() const { return int(navigation->viewControllers().size()); }
    // Pops the top screen and lets it go, as leaving it does.
    void closeTop();

    UserModel::Ptr user;
    std::unique_ptr<ControllerTest::Stage> stage;
    NavigationController *navigation = nullptr;

private:
    void clearPageStorage();
};
