// Placeholder until the benchmarks land.
int main() { return 0; }
