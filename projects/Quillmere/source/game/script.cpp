#include "script.h"

// Lines 32, 40 and 53 to 55 come back to 24, 9 and 11 to 13 on purpose: the
// zebra's refrains.
const scriptline scriptlines[scriptlinecount] = {
    {1, 6.75f, 0.9f, "The banana ball is me"},  // 0
    {1, 8.00f, 0.6f, "A bunch of bananas, holding tight"},  // 1
    {1, 9.35f, 1.1f, "Together we make one round me"},  // 2
    {1, 10.70f, 0.8f, "Rolling is what I know"},  // 3
    {1, 11.95f, 1.1f, "So I roll on, to the right"},  // 4
    {2, 14.80f, 0.9f, "Hello, ball of bananas."},  // 5
    {2, 17.65f, 1.1f, "I am the zebra, rolling in a ball of glass."},  // 6
    {2, 19.10f, 0.8f, "I roll the opposite way to you."},  // 7
    {2, 20.45f, 0.6f, "When we meet, we might bump."},  // 8
    {2, 21.80f, 0.9f, "Do not be afraid."},  // 9
    {2, 23.15f, 0.6f, "A bump is just my hello."},  // 10
    {2, 24.50f, 1.1f, "Roll as slowly as you please."},  // 11
    {2, 25.85f, 0.9f, "Jump when you want to see far."},  // 12
    {2, 27.20f, 0.6f, "Rest, if you are tired."},  // 13
    {2, 30.05f, 0.8f, "See the pictures as you pass."},  // 14
    {2, 31.40f, 1.1f, "Every one was hung up with care."},  // 15
    {2, 32.75f, 0.7f, "The bunnies are made of cocoa."},  // 16
    {2, 34.10f, 1.1f, "They stand so still, all night."},  // 17
    {2, 35.55f, 0.8f, "Please don't eat the bunnies."},  // 18
    {2, 36.90f, 1.1f, "They keep these pictures company, and they never melt."},  // 19
    {2, 38.65f, 0.7f, "Now I must roll on. I will see you again, banana."},  // 20
    {1, 42.50f, 0.9f, "Zebra, why do you go the other way?"},  // 21
    {1, 44.25f, 1.1f, "Where does this road go to?"},  // 22
    {1, 45.70f, 0.8f, "Will I get there too?"},  // 23
    {2, 48.55f, 1.1f, "Each road ends somewhere, and so does this one."},  // 24
    {2, 50.30f, 0.9f, "I have seen the end, and it is not far away."},  // 25
    {2, 51.85f, 0.7f, "It is quiet there."},  // 26
    {2, 53.20f, 0.9f, "Go on at your own pace, little ball."},  // 27
    {2, 54.75f, 0.7f, "You will be there."},  // 28
    {2, 56.10f, 0.9f, "I was born there."},  // 29
    {2, 57.45f, 0.7f, "I roll away from home."},  // 30
    {2, 58.80f, 0.9f, "And then I roll home again, the same as you."},  // 31
    {2, 62.15f, 1.1f, "Each road ends somewhere, and so does this one."},  // 32
    {2, 64.00f, 0.9f, "Here is what I know:"},  // 33
    {2, 65.65f, 0.9f, "Bananas stay sweet."},  // 34
    {2, 67.20f, 0.9f, "Pictures stay hung."},  // 35
    {2, 68.65f, 0.9f, "Bunnies stay brown."},  // 36
    {2, 70.10f, 0.9f, "Zebras roll around."},  // 37
    {2, 71.45f, 1.1f, "Banana balls roll to the right."},  // 38
    {2, 73.00f, 0.8f, "And friends meet along the way."},  // 39
    {2, 74.55f, 1.1f, "Do not be afraid."},  // 40
    {2, 75.80f, 0.7f, "Now you are past the middle."},  // 41
    {2, 78.75f, 0.9f, "So far, so good."},  // 42
    {2, 80.10f, 0.6f, "The road is quiet now."},  // 43
    {2, 81.45f, 0.9f, "This one is my favourite."},  // 44
    {2, 82.80f, 0.5f, "Stop for a look."},  // 45
    {2, 84.15f, 0.9f, "Jump up if you cannot see."},  // 46
    {2, 87.10f, 0.9f, "The end is near now, banana."},  // 47
    {2, 88.45f, 0.7f, "You will know it when the pictures run out."},  // 48
    {2, 90.20f, 0.9f, "My words will end a little before it."},  // 49
    {2, 91.85f, 0.6f, "But the road goes on, and so may you, ball."},  // 50
    {2, 93.70f, 0.8f, "It is all right to rest when the words end."},  // 51
    {2, 95.55f, 0.6f, "I will roll by you a few more times till then."},  // 52
    {2, 97.50f, 1.1f, "Roll as slowly as you please."},  // 53
    {2, 98.95f, 0.8f, "Jump when you want to see far."},  // 54
    {2, 100.40f, 1.1f, "Rest, if you are tired."},  // 55
    {1, 103.35f, 0.6f, "Thank you, zebra. See you soon"},  // 56
    {1, 104.90f, 1.1f, "I am a ball of bananas, and I rolled all the way"},  // 57
    {0, 108.90f, 0.9f, "THE END"},  // 58
};
