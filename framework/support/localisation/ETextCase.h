/*
 * Names the letter case that FontLocalisation passes from a font entry to TextMeshCase.
 */
#pragma once
namespace UniLocalisation {

enum class ETextCase { Free = 0, UpperCase = 1, LowerCase = 2 };

} // namespace UniLocalisation
