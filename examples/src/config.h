/* Limits shared by the C sources. */
#define LIMIT 10
#define SCALE 2
