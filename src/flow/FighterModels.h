#pragma once
// What the pages may ask of the battle's fighter models without reaching into the battle.

// Whether a fighter model stands for that character number. True while the battle screen has
// not registered its fighters yet (the lobby may run before it; the match set-up checks again).
bool FighterModelKnown(int characterNo);
