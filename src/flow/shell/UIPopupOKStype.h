#pragma once
// The notice's buttons.
enum class UIPopupOKStype : int { OKOnly = 0, OKCancel = 1 };
