#include "game/combat.h"

#include "game/gamestate.h"
#include "game/people.h"
#include "game/resetgame.h"
#include "generic/genericmath.h"
#include "generic/roundedtrig.h"

const float persontype_damage[3] = {50.0f, 25.0f, 20.0f};
const int32_t persontype_points[3] = {5, 20, 10};

namespace {

// The person's top is above the hero's feet.
bool levelwithhero(const person& p) { return p.ypos > playerypos - persontype_height[p.type]; }

// The hero's heading moved by whole turns into [angle - pi, angle + pi].
float headingnear(float angle) {
  float f = playeryang;
  while (f < angle - 3.14159265) f = static_cast<float>(f + 6.2831853);
  while (f > angle + 3.14159265) f = static_cast<float>(f - 6.2831853);
  return f;
}

void hurtby(person& p, float r) {
  if (!levelwithhero(p)) return;
  const float reach = persontype_radius[p.type] + 2.5f;
  const float d = dist2d(p.xpos, p.zpos, playerxpos, playerzpos);
  if (d >= reach) return;
  const float angle = fatan2(p.zpos - playerzpos, p.xpos - playerxpos);
  const float push = (reach - d) * 0.02f;
  playerhealthregenwait = 0.0f;
  p.xmov += push * fcos(angle);
  p.zmov += push * fsin(angle);
  playerxpos -= push * fcos(angle) * 1.5f;
  playerzpos -= push * fsin(angle) * 1.5f;
  playerhealth -= r;
}

// A blow on slot a of cell (x, z); true when it killed and removed the person.
bool strike(int32_t x, int32_t z, int32_t a) {
  person& p = personlist[x][z][a];
  if (!levelwithhero(p)) return false;
  if (dist2d(p.xpos, p.zpos, playerxpos, playerzpos) >= persontype_radius[p.type] + 5.0f) return false;
  const float angle = fatan2(p.zpos - playerzpos, p.xpos - playerxpos);
  const float off = angle - headingnear(angle);
  if (!(-1.570796325f < off && off < 1.570796325f)) return false;
  p.xmov += fcos(angle) * 1.2f;
  p.zmov += fsin(angle) * 1.2f;
  p.health -= persontype_damage[p.type];
  if (p.health > 0.0f) return false;
  addpoints(&score, persontype_points[p.type]);
  addpoints(&experience, persontype_points[p.type]);
  removepersonfromlist(x, z, a);
  return true;
}

}  // namespace

void hurtbycontact(float g) {
  const float r = 0.1f * g;
  for (int32_t x = highint(playerxgridpos - 1, 0); x <= lowint(playerxgridpos + 1, worldsize - 1); x++) {
    for (int32_t z = highint(playerzgridpos - 1, 0); z <= lowint(playerzgridpos + 1, worldsize - 1); z++) {
      for (int32_t a = 0; a < personcount[x][z]; a++) hurtby(personlist[x][z][a], r);
    }
  }
  if (playerhealth < 0.0f) playerhealth = 0.0f;
}

void herostrike() {
  for (int32_t x = highint(playerxgridpos - 1, 0); x <= lowint(playerxgridpos + 1, worldsize - 1); x++) {
    for (int32_t z = highint(playerzgridpos - 1, 0); z <= lowint(playerzgridpos + 1, worldsize - 1); z++) {
      // After a kill the next person has moved into the slot: look at it again.
      for (int32_t a = 0; a < personcount[x][z]; a++) {
        if (strike(x, z, a)) a--;
      }
    }
  }
}
