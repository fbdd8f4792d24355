#pragma once

#include <QString>
#include <QUrl>

class QZHttpManager;

// The environment switch: the configured environment chooses the base addresses of the four
// back-end services, and one service manager is made per service, on first use, for the
// life of the process.
class AppEnvironment final
{
public:
    enum Code { Develop = 0, Test = 1, Pro = 2, UserPro = 3 };
    enum class Service { Account, Training, ColleagueCircle, Version };

    AppEnvironment() = delete;

    // The process-wide environment; 1 until start-up sets it.
    static int environment();
    static void setEnvironment(int code);

    static bool isDevelop();
    static bool isTest();
    static bool isPro();
    static bool isUserPro();

    static QZHttpManager *httpMgrAccount();
    static QZHttpManager *httpMgrTraining();
    static QZHttpManager *httpMgrColleaguecircle();
    static QZHttpManager *httpVersion();

    // The base address of a service in the current environment.
    static QUrl baseAddress(Service service);
    // Whether the address has the origin (scheme, host, port) of one of the services' base
    // addresses as they are now: where the session's headers may go.
    static bool isServiceOrigin(const QUrl &url);

    // Points a service at another development address (tests run the back end on free
    // ports). Takes effect for managers made afterwards.
    static void setDevelopAddress(Service service, const QUrl &address);
    // Forgets the managers, so the next use makes new ones (tests).
    static void resetManagers();

    // Called with the code whenever the environment is set (the update checker keeps it).
    using EnvironmentListener = void (*)(int);
    static void setEnvironmentListener(EnvironmentListener listener);
};
