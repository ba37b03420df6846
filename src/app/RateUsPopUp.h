#pragma once

#include <functional>

#include "app/TouchDisableLayer.h"

namespace qdr {

// Asks for a rating. Either answer closes it; SURE also pays, opens the store page and ends the offer for good.
class RateUsPopUp : public Creatable<RateUsPopUp, TouchDisableLayer> {
public:
    explicit RateUsPopUp(const std::function<void(bool isSure)>& onAnswer = {});

private:
    void rateUsPopUpbuttonclicked(bool isSure, const std::function<void(bool)>& onAnswer);
};

}  // namespace qdr
