#pragma once

class qnDefaultObject;
struct qnDamageData;

// The hero skills that, once cast, need nothing more of their weapon.
void castAxeFall(const qnDefaultObject& tower, const qnDamageData& damage);
void castThreeMissiles(const qnDamageData& damage);
void castCrossKnife(const qnDamageData& damage);
void castRainOfArrows(const qnDefaultObject& tower, const qnDamageData& damage);
void castScythe(qnDefaultObject& tower, const qnDamageData& damage);
void castLineArrow(const qnDefaultObject& tower, const qnDamageData& damage);

// Only the look of the storms.
void showIceStorm();
void showBloodStorm();
