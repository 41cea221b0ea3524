/*
 * Defines the globals that the game's steps and the drawing share; they start at zero except for
 * the view ranges and the camera distance.
 */
#include "game/gamestate.h"

int32_t gamestate = 0;
int32_t score = 0;
int32_t highscore = 0;
int32_t experience = 0;

int32_t worldviewrange = 30;
int32_t peopleviewrange = 20;

float playerxpos = 0.0f, playerypos = 0.0f, playerzpos = 0.0f;
float playerxposmov = 0.0f, playeryposmov = 0.0f, playerzposmov = 0.0f;
float playeryang = 0.0f;
int32_t playerxgridpos = 0, playerzgridpos = 0;
int32_t playergrounded = 0, playerjumping = 0, playerflying = 0, playerattackingl = 0, playerattackingr = 0;
float playerframeprogress = 0.0f;
// Both index herovertexarray directly when the hero is drawn, so they must stay within 0 to 7.
int32_t playerlastframe = 0, playernextframe = 0;
float playerhealth = 0.0f, playerenergy = 0.0f;
float playerhealthregenwait = 0.0f, playerenergyregenwait = 0.0f;

float camxpos = 0.0f, camypos = 0.0f, camzpos = 0.0f;
float camxang = 0.0f, camyang = 0.0f, camzang = 0.0f;
float camxangmov = 0.0f, camyangmov = 0.0f;
float camdist = 45.0f;
