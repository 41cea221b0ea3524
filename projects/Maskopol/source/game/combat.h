// What the hero and the people do to each other in a step of play.
#pragma once

#include <cstdint>

extern const float persontype_damage[3];   // health a blow takes
extern const int32_t persontype_points[3];  // score and experience per kill

// The people touching the hero (around his cell of the previous frame)
// push him away and each cost him 0.1 x g of health. Health stays >= 0.
void hurtbycontact(float g);

// The blow of a swing that starts now: every person within reach and
// within 90 degrees of where the hero faces is knocked back and hurt; the
// dead are removed and counted.
void herostrike();
