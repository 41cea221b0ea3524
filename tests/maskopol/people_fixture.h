// An empty, open city with the hero far from the cells the tests fill.
#pragma once

#include <cstring>

#include "game/people.h"
#include "hero_fixture.h"

namespace maskopoltest {

inline void clearPeople() {
  std::memset(personcount, 0, sizeof personcount);
  totalpersoncount = 0;
}

class PeopleTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    clearPeople();
  }
  person& at(int x, int z, int slot) { return personlist[x][z][slot]; }
};

}  // namespace maskopoltest
