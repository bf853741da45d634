#!/usr/bin/env bash
# Fuzzes every reader of outside input, starting from real samples. What it finds is kept in build-fuzz/fuzz/.
# Usage: tools/fuzz/run.sh [seconds per reader]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
source tools/prepare.sh

install_missing libclang-rt-16-dev llvm-16
build fuzz build-fuzz tuvrin-fuzz tuvrin-drive content
content=$PWD/build-fuzz/content
mkdir -p build-fuzz/fuzz/{table,save,order,date,catalog,bundle}
cd build-fuzz/fuzz
rm -rf data

cp "$content/ConfigTable/ProductConfig.txt" table/
echo lobby | ../tuvrin-drive --data-dir data/sample >/dev/null
python3 -c 'import json, sys; print(json.load(sys.stdin)["PlayerSaveData"])' <data/sample/preferences.json >save/sample
printf 'product\ttoken\torder\t1\n{"code":0,"data":"{\\"purchaseType\\":0}"}' >order/sample
printf 'Sun, 06 Nov 1994 08:49:37 GMT' >date/sample
head -n 5 "$content/catalog.tsv" >catalog/sample
find "$content" -name packs.tsv -exec cp {} catalog/ \;
printf 'a.txt\ta.txt\t\t\n' >data/catalog.tsv
(cd data && cp catalog.tsv a.txt && python3 -m zipfile -c ../bundle/sample catalog.tsv a.txt)

for target in table save order date catalog bundle; do
    echo "== $target"
    FUZZ_TARGET=$target FUZZ_DATA_DIR=data/$target ../tuvrin-fuzz "$target" \
        -max_total_time="${1:-60}" -timeout=20 -close_fd_mask=2 -verbosity=0 -print_funcs=0 -print_final_stats=1 -artifact_prefix="$target-"
done
