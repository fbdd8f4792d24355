#pragma once

class BirthdayWishesController;

// Told when the user goes on from the birthday wishes to the wishes they received.
class BirthdayWishesControllerDelegate
{
public:
    virtual ~BirthdayWishesControllerDelegate() = default;

    virtual void didReadNewBlessInBirthdayWishesController(BirthdayWishesController *) {}
};
