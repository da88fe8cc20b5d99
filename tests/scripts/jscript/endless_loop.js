// A script that never ends is stopped at the time limit.
alert("start");
while (true) {}
// timeout: 300
// expect: start
// expect error 3000
// expect text: ran longer than the limit
