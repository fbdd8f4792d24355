#pragma once

#include <QString>

#include <functional>

class ViewController;

// The screens of a person's profile that the microblog's and the Q&A's personal pages open,
// made by the home tab and handed over at start-up. An empty hook opens nothing.
struct ProfileScreenHooks
{
    // The whole profile of the user with this account.
    std::function<ViewController *(const QString &accountId)> userDetail;
    // The current user's signature editor, opened on `sign`.
    std::function<ViewController *(const QString &sign)> signEditor;

    static ProfileScreenHooks &shared();
};
