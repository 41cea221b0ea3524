/*
 * Keeps people in per-cell lists and steps those around the hero. Each update turns a person to
 * the hero, adds to the velocity, moves, pushes overlapping neighbours away, collides with the
 * city and finally moves the entry to another list if the cell has changed. The lists, their
 * counts and the total are shared state and must change together. Adding people needs the
 * walkability grid and the hero's cell to be current.
 */
#include "game/people.h"

#include <cmath>
#include <cstdlib>

#include "game/bumpintoworld.h"
#include "game/gamestate.h"
#include "generic/genericmath.h"
#include "generic/roundedtrig.h"

person personlist[worldsize][worldsize][maxpersonspercell];
int32_t personcount[worldsize][worldsize];
// Equals the sum of all personcount entries.
int32_t totalpersoncount = 0;

const float persontype_radius[persontypecount] = {2.8f, 5.0f, 2.8f};
const float persontype_height[persontypecount] = {7.5f, 15.0f, 7.5f};
const float persontype_movespeed[persontypecount] = {0.0075f, 0.008f, 0.0125f};
const float persontype_animationrate[persontypecount] = {0.075f, 0.035f, 0.075f};

namespace {

bool insidegrid(int32_t x, int32_t z) { return x >= 0 && z >= 0 && x < worldsize && z < worldsize; }

// The cell a position lies in, as the cell change rounds it; false for a
// position with no cell.
bool cellof(float xpos, float zpos, int32_t* x, int32_t* z) {
  // The negated comparisons also reject NaN, and the limit keeps the conversion to int32_t in
  // range.
  if (!(std::fabs(xpos) < 1e7f) || !(std::fabs(zpos) < 1e7f)) return false;
  *x = static_cast<int32_t>((xpos + 5) / 10);
  *z = static_cast<int32_t>((zpos + 5) / 10);
  // Cells are centred on multiples of 10, so cell 3 runs from 25 up to 35.
  return insidegrid(*x, *z);
}

void animate(person& p, float g) {
  p.frame += g * persontype_animationrate[p.type];
  while (p.frame > 4.0f) p.frame -= 4.0f;
}

void turntohero(person& p, float g) {
  if (p.xpos == playerxpos || p.zpos == playerzpos) return;
  const float target = fatan2(playerzpos - p.zpos, playerxpos - p.xpos);
  p.yang = turntoangle(p.yang, target, g * 0.1f);
}

// The position moves with the velocity before its damping.
void walk(person& p, float g) {
  // Damping balances the acceleration at about s / 0.065: on a steady heading, type 0 levels off
  // near 0.0075 / 0.065 = 0.115 per unit of g.
  const float s = persontype_movespeed[p.type];
  p.xmov += g * s * fcos(p.yang);
  p.xpos += g * p.xmov;
  p.zmov += g * s * fsin(p.yang);
  p.xmov -= p.xmov * 0.065f * g;
  p.zpos += g * p.zmov;
  p.zmov -= p.zmov * 0.065f * g;
}

// Pushes p and every person overlapping it apart; not scaled by g.
void crowdpush(person& p, int32_t x, int32_t z, int32_t a) {
  // The largest reach is 5 + 5 = 10, one cell's width, so the adjacent cells are enough.
  for (int32_t x2 = highint(x - 1, 0); x2 <= lowint(x + 1, worldsize - 1); x2++) {
    for (int32_t z2 = highint(z - 1, 0); z2 <= lowint(z + 1, worldsize - 1); z2++) {
      for (int32_t b = 0; b < personcount[x2][z2]; b++) {
        if (x2 == x && z2 == z && b == a) continue;
        person& q = personlist[x2][z2][b];
        const float d = dist2d(p.xpos, p.zpos, q.xpos, q.zpos);
        const float reach = persontype_radius[p.type] + persontype_radius[q.type];
        if (d >= reach) continue;
        const float angle = fatan2(p.zpos - q.zpos, p.xpos - q.xpos);
        // Two people of radius 2.8 at distance 4.6 overlap by 1 and each gains 0.005 of speed, in
        // opposite directions. Only velocities change, so the effect shows in the next walk.
        const float push = (reach - d) * 0.005f;
        p.xmov += push * fcos(angle);
        q.xmov -= push * fcos(angle);
        p.zmov += push * fsin(angle);
        q.zmov -= push * fsin(angle);
      }
    }
  }
}

// Moves slot a of cell (x, z) to the list of the cell it now stands in,
// when that one has room.
void changecell(int32_t x, int32_t z, int32_t a) {
  const person& p = personlist[x][z][a];
  int32_t nx = 0, nz = 0;
  if (!cellof(p.xpos, p.zpos, &nx, &nz)) return;
  // When the target cell is full, the person stays in the old list and tries again at the next
  // update.
  if ((nx == x && nz == z) || personcount[nx][nz] >= maxpersonspercell) return;
  personlist[nx][nz][personcount[nx][nz]] = p;
  personcount[nx][nz]++;
  // Offsets the decrement in removepersonfromlist, as a move must leave the total unchanged. The
  // copy comes before the removal, which overwrites slot a.
  totalpersoncount++;
  removepersonfromlist(x, z, a);
}

void updateperson(int32_t x, int32_t z, int32_t a, float g) {
  person& p = personlist[x][z][a];
  animate(p, g);
  turntohero(p, g);
  walk(p, g);
  p.ypos -= playergrounded == 0 ? g * 0.2f : g * 0.05f;
  crowdpush(p, x, z, a);
  bumpintoworld(&p.xpos, &p.ypos, &p.zpos, persontype_radius[p.type]);
  // Must stay last: after a move, p refers to whatever now occupies the slot.
  changecell(x, z, a);
}

}  // namespace

void makeperson(int32_t type, float posx, float posy, float posz) {
  const int32_t x = static_cast<int32_t>(std::floor(posx / 10));
  const int32_t z = static_cast<int32_t>(std::floor(posz / 10));
  // A position off the grid or an unknown type adds nothing; the type later indexes the persontype
  // tables.
  if (!insidegrid(x, z) || type < 0 || type >= persontypecount) return;
  if (personcount[x][z] == maxpersonspercell) return;
  personlist[x][z][personcount[x][z]] = person{type, posx, posy, posz, 0.0f, 0.0f, 0.0f, 100.0f, 0.0f};
  personcount[x][z]++;
  totalpersoncount++;
}

void removepersonfromlist(int32_t x, int32_t z, int32_t num) {
  for (int32_t a = num; a + 1 < personcount[x][z]; a++) personlist[x][z][a] = personlist[x][z][a + 1];
  personcount[x][z]--;
  totalpersoncount--;
}

void updatepeople(float g) {
  // One cell wider than the zone closed to new people, so those who appear just outside it start
  // moving at once.
  const int32_t reach = peopleviewrange + 1;
  for (int32_t x = highint(playerxgridpos - reach, 0); x <= lowint(playerxgridpos + reach, worldsize - 1); x++) {
    for (int32_t z = highint(playerzgridpos - reach, 0); z <= lowint(playerzgridpos + reach, worldsize - 1); z++) {
      // The count is read again after each person: one may have left.
      for (int32_t a = 0; a < personcount[x][z]; a++) updateperson(x, z, a, g);
    }
  }
}

bool awayfromhero(int32_t x, int32_t z) {
  return x < playerxgridpos - peopleviewrange || x > playerxgridpos + peopleviewrange ||
         z < playerzgridpos - peopleviewrange || z > playerzgridpos + peopleviewrange;
}

void topuppeople() {
  // A new game fills up to 500, so nothing is added until the total falls below 300.
  if (totalpersoncount >= 300) return;
  const int32_t x = rand() % 200;
  const int32_t z = rand() % 200;
  // A failed draw is not repeated; the next call draws again.
  if (bumpgrid[x][z] != 0 || personcount[x][z] != 0 || !awayfromhero(x, z)) return;
  const int32_t type = rand() % 3;
  makeperson(type, x * 10, -10.0f, z * 10);
}
