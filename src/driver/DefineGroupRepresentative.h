#pragma once

#include <vector>

class P_Define;

// The define that stands for a group of template defines of one name.

// The level of a define: 1 of kind I, 2 of kind C, 3 a definition, 4 of kind
// S or P, 0 otherwise (tested in that order; the first that holds counts).
// define must be set.
int defineGroupLevel(P_Define* define);

// The first define of group, in the group's order, whose level is the highest
// of the group; null when every define has level 0 (or the group is empty).
// The defines must be set.
P_Define* groupRepresentative(const std::vector<P_Define*>& group);
