#!/bin/sh
# Draws the lines that the pilot's `campaign` prints as an SVG: attempts and castle health by region.
#
#   echo campaign | build/release/bin/stonewheel-pilot - | scripts/plot-campaign.sh > docs/campaign.svg
exec awk -F '[:,}]' '
function x(region) { return LEFT + (region - 1) * STEP }
function text(px, py, anchor, words) { printf "<text x=\"%d\" y=\"%d\" text-anchor=\"%s\">%s</text>\n", px, py, anchor, words }
function rule(py, label) {
    printf "<path d=\"M%d %dH%d\" stroke=\"#ddd\"/>\n", LEFT - STEP, py, x(last + 1)
    text(LEFT - 2 * STEP, py + 4, "end", label)
}
# One bar for each region; those of the bosses are red.
function bars(values, base, scale,    region, paths) {
    for (region = 1; region <= last; ++region)
        paths[region % 10 == 0] = paths[region % 10 == 0] sprintf("M%d %dv-%d", x(region), base, values[region] * scale)
    printf "<path d=\"%s\" stroke=\"#3d6fb4\" stroke-width=\"3\"/>\n", paths[0]
    printf "<path d=\"%s\" stroke=\"#c8402f\" stroke-width=\"3\"/>\n", paths[1]
}

BEGIN { LEFT = 50; STEP = 4; HEALTH_BASE = 150; HEALTH_HEIGHT = 120; ATTEMPTS_BASE = 270; ATTEMPTS_HEIGHT = 80; most = 2 }

$1 == "{\"region\"" {
    ++battles
    if ($2 in health)
        next
    if (++attempts[$2] > most)
        most = attempts[$2]
    if ($4 == "true")
        health[$2] = $8
    last = $2
}

END {
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" font-family=\"sans-serif\" font-size=\"12\">\n", x(last) + 20, ATTEMPTS_BASE + 28
    print "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>"
    text(LEFT, HEALTH_BASE - HEALTH_HEIGHT - 10, "start", "Castle health at the first clear (bosses in red)")
    for (share = 0; share <= 1; share += 0.5)
        rule(HEALTH_BASE - share * HEALTH_HEIGHT, share * 100 " %")
    bars(health, HEALTH_BASE, HEALTH_HEIGHT)

    text(LEFT, ATTEMPTS_BASE - ATTEMPTS_HEIGHT - 10, "start", "Attempts (" battles " battles in all, with replays)")
    rule(ATTEMPTS_BASE - ATTEMPTS_HEIGHT, most)
    rule(ATTEMPTS_BASE - ATTEMPTS_HEIGHT / most, 1)
    bars(attempts, ATTEMPTS_BASE, ATTEMPTS_HEIGHT / most)
    for (region = 10; region <= last; region += 10)
        text(x(region), ATTEMPTS_BASE + 18, "middle", region)
    print "</svg>"
}'
